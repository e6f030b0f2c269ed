<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>notices/about_background</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>This program is meant to help pupils learn mathematics.</source>
        <translation>Dieses Programm hilft Kindern beim Mathematiklernen.</translation>
    </message>
    <message>
        <source>It is based on curriculum outcomes and does not replace</source>
        <translation>Es folgt den Zielen des Lehrplans und ersetzt nicht</translation>
    </message>
    <message>
        <source>learning in the classroom.</source>
        <translation>das Lernen im Unterricht.</translation>
    </message>
    <message>
        <source>Brightway Learning is not responsible for any use of this program.</source>
        <translation>Brightway Learning haftet nicht für die Nutzung dieses Programms.</translation>
    </message>
</context>
<context>
    <name>notices/about_title_banner</name>
    <message>
        <source>Kelbo Radezo Ruda Brightway</source>
        <translation>Kelbo Radezo Ruda Brightway</translation>
    </message>
</context>
<context>
    <name>notices/areyousure_background</name>
    <message>
        <source>Are you sure</source>
        <translation>Willst du wirklich</translation>
    </message>
    <message>
        <source>you want to quit?</source>
        <translation>aufhören?</translation>
    </message>
</context>
<context>
    <name>notices/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
</context>
<context>
    <name>notices/go_back_button</name>
    <message>
        <source>Go</source>
        <translation>Geh</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>zurück</translation>
    </message>
</context>
<context>
    <name>notices/go_back_enter_name_button</name>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Zurück und Namen eingeben</translation>
    </message>
</context>
<context>
    <name>notices/no_button</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>notices/nofacts_background</name>
    <message>
        <source>Uh Oh!</source>
        <translation>Oh je!</translation>
    </message>
    <message>
        <source>It looks like you forgot to choose</source>
        <translation>Du hast wohl vergessen auszuwählen,</translation>
    </message>
    <message>
        <source>the math facts you want to work on.</source>
        <translation>welche Rechenarten du üben willst.</translation>
    </message>
    <message>
        <source>Press OK to go back and choose.</source>
        <translation>Drücke OK und wähle sie aus.</translation>
    </message>
</context>
<context>
    <name>notices/noname_background</name>
    <message>
        <source>Whoops?</source>
        <translation>Hoppla?</translation>
    </message>
    <message>
        <source>No name was entered.</source>
        <translation>Kein Name eingegeben.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
</context>
<context>
    <name>notices/ok_button</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>notices/opps_background</name>
    <message>
        <source>Whoops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Some of the questions are</source>
        <translation>Einige Aufgaben sind</translation>
    </message>
    <message>
        <source>still unanswered.</source>
        <translation>noch nicht gelöst.</translation>
    </message>
    <message>
        <source>There is still time</source>
        <translation>Du hast noch Zeit,</translation>
    </message>
    <message>
        <source>to answer them!</source>
        <translation>sie zu lösen!</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_background</name>
    <message>
        <source>Saved As A File</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>No printer was found, so the page</source>
        <translation>Kein Drucker gefunden, darum ist die</translation>
    </message>
    <message>
        <source>was saved as a PDF file in the</source>
        <translation>Seite als PDF im Ergebnisordner</translation>
    </message>
    <message>
        <source>results folder.</source>
        <translation>gespeichert.</translation>
    </message>
</context>
<context>
    <name>notices/printfailed_background</name>
    <message>
        <source>Not Printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Sorry! The page could not be printed.</source>
        <translation>Oh nein! Drucken hat nicht geklappt.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Bitte sag es deiner Lehrkraft.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Deine Ergebnisse sind gespeichert,</translation>
    </message>
    <message>
        <source>to the program folder.</source>
        <translation>im Programmordner.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Drücke OK, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_folder_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Deine Ergebnisse sind gespeichert,</translation>
    </message>
    <message>
        <source>to the folder named below.</source>
        <translation>im unten genannten Ordner.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Drücke OK, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>notices/savefailed_background</name>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Sorry! Your results could not be saved.</source>
        <translation>Oh nein! Speichern hat nicht geklappt.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Bitte sag es deiner Lehrkraft.</translation>
    </message>
</context>
<context>
    <name>notices/savewaiting_background</name>
    <message>
        <source>Saved For Now!</source>
        <translation>Vorerst gespeichert!</translation>
    </message>
    <message>
        <source>The school&apos;s folder could not be reached.</source>
        <translation>Der Schulordner war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Your results are kept on this computer</source>
        <translation>Deine Ergebnisse bleiben auf diesem</translation>
    </message>
    <message>
        <source>and will be sent to the folder below.</source>
        <translation>Computer und gehen später in den Ordner unten.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Drücke OK, um weiterzumachen.</translation>
    </message>
</context>
<context>
    <name>notices/version_plate</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>notices/website_link</name>
    <message>
        <source>Visit us online!</source>
        <translation>Besuch uns online!</translation>
    </message>
    <message>
        <source>https://www.brightway-learning.example/radezo-ruda</source>
        <translation>https://www.brightway-learning.example/radezo-ruda</translation>
    </message>
</context>
<context>
    <name>notices/yes_button</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>review/back_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
    </message>
</context>
<context>
    <name>review/back_ones</name>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
    </message>
</context>
<context>
    <name>review/back_tens</name>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
    </message>
</context>
<context>
    <name>review/check_answer_button</name>
    <message>
        <source>Check</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>prüfen</translation>
    </message>
</context>
<context>
    <name>review/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
</context>
<context>
    <name>review/correct_banner</name>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
</context>
<context>
    <name>review/easier_background</name>
    <message>
        <source>Hi There!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>Möchtest du eine leichtere</translation>
    </message>
    <message>
        <source>an easier level?</source>
        <translation>Stufe probieren?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
</context>
<context>
    <name>review/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>löschen</translation>
    </message>
</context>
<context>
    <name>review/erase_name_button</name>
    <message>
        <source>Erase Name</source>
        <translation>Name löschen</translation>
    </message>
</context>
<context>
    <name>review/facts_panel</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Schritt 1: Wähle, was du üben willst</translation>
    </message>
</context>
<context>
    <name>review/go_back_button</name>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>review/go_easier_button</name>
    <message>
        <source>Go To</source>
        <translation>Leichtere</translation>
    </message>
    <message>
        <source>Easier Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>review/go_harder_button</name>
    <message>
        <source>Go To</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>review/harder_background</name>
    <message>
        <source>Hi There!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>Möchtest du eine</translation>
    </message>
    <message>
        <source>a more challenging level?</source>
        <translation>schwierigere Stufe probieren?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
</context>
<context>
    <name>review/level_panel</name>
    <message>
        <source>Step 3: Choose your level</source>
        <translation>Schritt 3: Wähle deine Stufe</translation>
    </message>
    <message>
        <source>1 is easiest</source>
        <translation>1 ist ganz leicht</translation>
    </message>
    <message>
        <source>5 is difficult</source>
        <translation>5 ist schwer</translation>
    </message>
</context>
<context>
    <name>review/name_panel</name>
    <message>
        <source>Step 2: Enter your name</source>
        <translation>Schritt 2: Namen eingeben</translation>
    </message>
    <message>
        <source>or play as a class</source>
        <translation>oder als Klasse spielen</translation>
    </message>
</context>
<context>
    <name>review/num_correct_banner</name>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Richtig gelöste Aufgaben</translation>
    </message>
</context>
<context>
    <name>review/num_incorrect_banner</name>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Falsch gelöste Aufgaben</translation>
    </message>
</context>
<context>
    <name>review/op_addition</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
</context>
<context>
    <name>review/op_addition_ticked</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
</context>
<context>
    <name>review/op_allfacts</name>
    <message>
        <source>All Facts</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>review/op_allfacts_ticked</name>
    <message>
        <source>All Facts</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>review/op_division</name>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>review/op_division_ticked</name>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>review/op_multiplication</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
</context>
<context>
    <name>review/op_multiplication_ticked</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction</name>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction_ticked</name>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
</context>
<context>
    <name>review/place_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Hunderter</translation>
    </message>
</context>
<context>
    <name>review/place_ones</name>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
    </message>
</context>
<context>
    <name>review/place_tens</name>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
</context>
<context>
    <name>review/setup_background</name>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Übe dein Kopfrechnen</translation>
    </message>
</context>
<context>
    <name>review/sorry_banner</name>
    <message>
        <source>Sorry!</source>
        <translation>Schade!</translation>
    </message>
</context>
<context>
    <name>review/start_button</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>review/stay_button</name>
    <message>
        <source>Stay At</source>
        <translation>Bei dieser</translation>
    </message>
    <message>
        <source>This Level</source>
        <translation>Stufe bleiben</translation>
    </message>
</context>
<context>
    <name>review/time_plate</name>
    <message>
        <source>Time In Seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
</context>
<context>
    <name>shell/about_button</name>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
<context>
    <name>shell/exit_button</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>shell/main_background</name>
    <message>
        <source>Kelbo Radezo Ruda Brightway</source>
        <translation>Kelbo Radezo Ruda Brightway</translation>
    </message>
</context>
<context>
    <name>shell/practice_button</name>
    <message>
        <source>Practise Your</source>
        <translation>Übe dein</translation>
    </message>
    <message>
        <source>Mental Math Facts</source>
        <translation>Kopfrechnen</translation>
    </message>
</context>
<context>
    <name>shell/print_results_button</name>
    <message>
        <source>Print</source>
        <translation>Resultate</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>drucken</translation>
    </message>
</context>
<context>
    <name>shell/save_results_button</name>
    <message>
        <source>Save</source>
        <translation>Resultate</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>speichern</translation>
    </message>
</context>
<context>
    <name>shell/start_button</name>
    <message>
        <source>Start Radezo Ruda</source>
        <translation>Starte den Übungstest</translation>
    </message>
    <message>
        <source>Practice Assessment</source>
        <translation>Radezo Ruda</translation>
    </message>
</context>
<context>
    <name>timedtest/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
</context>
<context>
    <name>timedtest/done_button</name>
    <message>
        <source>I&apos;m</source>
        <translation>Ich bin</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>fertig!</translation>
    </message>
</context>
<context>
    <name>timedtest/enter_name</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_all_button</name>
    <message>
        <source>Erase All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>löschen</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>löschen</translation>
    </message>
</context>
<context>
    <name>timedtest/get_ready</name>
    <message>
        <source>Relax and Good Luck!</source>
        <translation>Bleib ruhig. Viel Glück!</translation>
    </message>
    <message>
        <source>Test will begin in..</source>
        <translation>Der Test beginnt in..</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page1</name>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page2</name>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Du bekommst 15 Aufgaben.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page3</name>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Du bekommst 15 Aufgaben.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Du hast nur 1 Minute (60 Sekunden) Zeit für</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>ALLE Aufgaben.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page4</name>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Du bekommst 15 Aufgaben.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Du hast nur 1 Minute (60 Sekunden) Zeit für</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>ALLE Aufgaben.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Schreib jede Antwort in das Kästchen /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>auf die Linie.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page5</name>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Du bekommst 15 Aufgaben.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Du hast nur 1 Minute (60 Sekunden) Zeit für</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>ALLE Aufgaben.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Schreib jede Antwort in das Kästchen /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>auf die Linie.</translation>
    </message>
    <message>
        <source>easily first.</source>
        <translation>gut kannst.</translation>
    </message>
    <message>
        <source>&lt;em&gt;Hint:&lt;/em&gt; Please answer the questions you can do</source>
        <translation>&lt;em&gt;Tipp:&lt;/em&gt; Löse zuerst die Aufgaben, die du</translation>
    </message>
</context>
<context>
    <name>timedtest/next_button</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>timedtest/start_banner</name>
    <message>
        <source>START</source>
        <translation>LOS!</translation>
    </message>
</context>
<context>
    <name>timedtest/start_test_button</name>
    <message>
        <source>Start</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>starten</translation>
    </message>
</context>
<context>
    <name>timedtest/time60</name>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
</TS>
