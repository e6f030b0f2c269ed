<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>Info: %1</translation>
    </message>
    <message>
        <source>About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and does not replace learning in the classroom. %1 is not responsible for any use of this program.</source>
        <translation>Info. Dieses Programm hilft Kindern beim Mathematiklernen. Es folgt den Zielen des Lehrplans und ersetzt nicht das Lernen im Unterricht. %1 haftet nicht für die Nutzung dieses Programms.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit us online! %1</source>
        <translation>Besuch uns online! %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>%1: %2 out of %3 correct, in %4 seconds.</source>
        <translation>%1: %2 von %3 richtig, in %4 Sekunden.</translation>
    </message>
</context>
<context>
    <name>ClassroomOptions</name>
    <message>
        <source>Settings file: %1%2</source>
        <translation>Einstellungsdatei: %1%2</translation>
    </message>
    <message>
        <source> (there is none)</source>
        <translation> (gibt es nicht)</translation>
    </message>
    <message>
        <source> (read as %1)</source>
        <translation> (gelesen als %1)</translation>
    </message>
    <message>
        <source>(none: the program&apos;s folder, or ~/Documents/Radezo Ruda for an installed program)</source>
        <translation>(keiner: der Ordner des Programms, oder ~/Documents/Radezo Ruda bei einem installierten Programm)</translation>
    </message>
    <message>
        <source>(none: the desktop&apos;s, %1)</source>
        <translation>(keine: die des Desktops, %1)</translation>
    </message>
    <message>
        <source>Mistakes: none</source>
        <translation>Fehler: keine</translation>
    </message>
    <message>
        <source>Mistakes:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Mental arithmetic drills for pupils: a 60-second timed test and a facts review.</source>
        <translation>Kopfrechentraining für Schulkinder: ein Test auf Zeit (60 Sekunden) und ein Rechentraining.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms zeigen.</translation>
    </message>
    <message>
        <source>Play no sound cues.</source>
        <translation>Keine Töne abspielen.</translation>
    </message>
    <message>
        <source>Play the sound cues (the default).</source>
        <translation>Töne abspielen (Voreinstellung).</translation>
    </message>
    <message>
        <source>Show every window scaled up to fill the screen.</source>
        <translation>Jedes Fenster bildschirmfüllend vergrößert zeigen.</translation>
    </message>
    <message>
        <source>Show windows at their own size (the default).</source>
        <translation>Fenster in ihrer eigenen Größe zeigen (Voreinstellung).</translation>
    </message>
    <message>
        <source>Save results into FOLDER (created when missing).</source>
        <translation>Ergebnisse in FOLDER speichern (wird angelegt, wenn er fehlt).</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, fr, es …; en for English) instead of the desktop&apos;s.</source>
        <translation>Die Wörter in der Sprache CODE zeigen (de, fr, es …; en für Englisch) statt in der des Desktops.</translation>
    </message>
    <message>
        <source>Open the class overview of FOLDER (default: the results folder and ~/Documents/Radezo Ruda, where results go when it cannot be written).</source>
        <translation>Die Klassenübersicht von FOLDER öffnen (Voreinstellung: der Ergebnisordner und ~/Documents/Radezo Ruda, wohin Ergebnisse gehen, wenn er nicht beschreibbar ist).</translation>
    </message>
    <message>
        <source>With --overview: write its table as CSV to standard output.</source>
        <translation>Mit --overview: die Tabelle als CSV auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>With --overview: write each pupil&apos;s page, one sheet each, into the PDF file FILE.</source>
        <translation>Mit --overview: die Seite jedes Kindes, je ein Blatt, in die PDF-Datei FILE schreiben.</translation>
    </message>
    <message>
        <source>With --pupil-pages: only the page of the pupil named NAME (letter case and accents aside).</source>
        <translation>Mit --pupil-pages: nur die Seite des Kindes namens NAME (ohne Rücksicht auf Groß-/Kleinschreibung und Akzente).</translation>
    </message>
    <message>
        <source>With --overview: write the class page (a line per pupil) into the PDF file FILE.</source>
        <translation>Mit --overview: die Klassenseite (eine Zeile je Kind) in die PDF-Datei FILE schreiben.</translation>
    </message>
    <message>
        <source>Print the settings in force, where each comes from, and every mistake in them.</source>
        <translation>Die geltenden Einstellungen, ihre Herkunft und jeden Fehler darin ausgeben.</translation>
    </message>
    <message>
        <source>With --overview: the folder to read.</source>
        <translation>Mit --overview: der Ordner, der gelesen wird.</translation>
    </message>
    <message>
        <source>A school sets the same switches for every user in the file
%1, for example:</source>
        <translation>Eine Schule setzt dieselben Schalter für alle Benutzer in der Datei
%1, zum Beispiel:</translation>
    </message>
    <message>
        <source>An option given here wins over the file, unless the file says locked=true.
A mistake in the file is reported and that setting keeps its default;
--check-settings lists them all.</source>
        <translation>Eine Option hier gilt vor der Datei, außer die Datei sagt locked=true.
Ein Fehler in der Datei wird gemeldet, und diese Einstellung behält ihre Voreinstellung;
--check-settings listet sie alle auf.</translation>
    </message>
</context>
<context>
    <name>ConfirmQuitNotice</name>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Willst du wirklich aufhören?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>FactsToPractise</name>
    <message>
        <source>Timed test</source>
        <translation>Zeittest</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>the test language</source>
        <translation>die Testsprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>English: no catalogue for %1</source>
        <translation>Englisch: kein Katalog für %1</translation>
    </message>
</context>
<context>
    <name>LevelOfferWindow</name>
    <message>
        <source>What Would You Like To Do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Stay At This Level</source>
        <translation>Bei dieser Stufe bleiben</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>You are at Level %1.</source>
        <translation>Du bist auf Stufe %1.</translation>
    </message>
    <message>
        <source>%1 is Level %2.</source>
        <translation>%1 ist Stufe %2.</translation>
    </message>
    <message>
        <source>%1, Level %2</source>
        <translation>%1, Stufe %2</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try a more challenging level? What would you like to do?</source>
        <translation>Hallo! Möchtest du eine schwierigere Stufe probieren? Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Go To Next Level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try an easier level? What would you like to do?</source>
        <translation>Hallo! Möchtest du eine leichtere Stufe probieren? Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Go To Easier Level</source>
        <translation>Leichtere Stufe</translation>
    </message>
</context>
<context>
    <name>LevelReportWindow</name>
    <message>
        <source>Here are your results</source>
        <translation>Hier sind deine Ergebnisse</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Resultate speichern</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Resultate drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Benötigte Zeit:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Deine Antwort:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>Richtig oder falsch:</translation>
    </message>
    <message>
        <source>Time To Answer</source>
        <translation>Zeit für die Antwort</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Start %1 Practice Assessment</source>
        <translation>Übungstest %1 starten</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Übe dein Kopfrechnen</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The timed test</source>
        <translation>Der Test auf Zeit</translation>
    </message>
    <message>
        <source>The facts review</source>
        <translation>Das Rechentraining</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
</context>
<context>
    <name>NoNameNotice</name>
    <message>
        <source>No Name Entered</source>
        <translation>Kein Name eingegeben</translation>
    </message>
    <message>
        <source>Whoops? No name was entered. What would you like to do?</source>
        <translation>Hoppla? Kein Name eingegeben. Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Zurück und Namen eingeben</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Results Saved</source>
        <translation>Ergebnisse gespeichert</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the program folder. Please press OK to continue.</source>
        <translation>Gespeichert! Deine Ergebnisse sind im Programmordner gespeichert. Drücke OK, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the folder named below. Please press OK to continue.</source>
        <translation>Gespeichert! Deine Ergebnisse sind im unten genannten Ordner gespeichert. Drücke OK, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Saved For Now! The school&apos;s folder could not be reached. Your results are kept on this computer and will be sent to the folder named below. Please press OK to continue.</source>
        <translation>Vorerst gespeichert! Der Schulordner war nicht erreichbar. Deine Ergebnisse bleiben auf diesem Computer und gehen später in den Ordner unten. Drücke OK, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Ergebnisse nicht gespeichert</translation>
    </message>
    <message>
        <source>Not Saved. Sorry! Your results could not be saved. Please tell your teacher.</source>
        <translation>Nicht gespeichert. Oh nein! Speichern hat nicht geklappt. Bitte sag es deiner Lehrkraft.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Not Printed. Sorry! The page could not be printed. Please tell your teacher.</source>
        <translation>Nicht gedruckt. Oh nein! Drucken hat nicht geklappt. Bitte sag es deiner Lehrkraft.</translation>
    </message>
    <message>
        <source>Please Choose The Math Facts</source>
        <translation>Bitte wähle die Rechenarten</translation>
    </message>
    <message>
        <source>Uh Oh! It looks like you forgot to choose the math facts you want to work on. Press OK to go back and choose.</source>
        <translation>Oh je! Du hast wohl vergessen auszuwählen, welche Rechenarten du üben willst. Drücke OK und wähle sie aus.</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Hoppla</translation>
    </message>
    <message>
        <source>Whoops! Some of the questions are still unanswered. There is still time to answer them!</source>
        <translation>Hoppla! Einige Aufgaben sind noch nicht gelöst. Du hast noch Zeit, sie zu lösen!</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Missing: %1
A technician makes it, mode %2.</source>
        <translation>Es fehlt: %1
Die Technik legt ihn an, Modus %2.</translation>
    </message>
</context>
<context>
    <name>OverviewFiles</name>
    <message>
        <source>Class Overview %1</source>
        <translation>Klassenübersicht %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>&lt;p&gt;Folder: %1&lt;br/&gt;Filter: %2&lt;br/&gt;Dates: %3 to %4&lt;br/&gt;Printed: %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ordner: %1&lt;br/&gt;Filter: %2&lt;br/&gt;Zeitraum: %3 bis %4&lt;br/&gt;Gedruckt: %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Aufgaben zum Üben</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Richtig, aber langsam</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Alle Ergebnisse</translation>
    </message>
</context>
<context>
    <name>OverviewTable</name>
    <message>
        <source>Sort: click a heading, or Ctrl+Up / Ctrl+Down</source>
        <translation>Sortieren: auf eine Überschrift klicken oder Strg+Hoch / Strg+Runter</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Sortiert nach %1, aufsteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Sortiert nach %1, absteigend</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Not practised &amp;since</source>
        <translation>Nicht geübt &amp;seit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Save As P&amp;DF</source>
        <translation>Als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>Save As &amp;CSV</source>
        <translation>Als &amp;CSV speichern</translation>
    </message>
    <message>
        <source>Pupil Pa&amp;ge</source>
        <translation>&amp;Einzelblatt</translation>
    </message>
    <message>
        <source>E&amp;very Pupil&apos;s Page</source>
        <translation>Blatt für &amp;jedes Kind</translation>
    </message>
    <message>
        <source>&amp;Whole Class Page</source>
        <translation>Blatt der &amp;ganzen Klasse</translation>
    </message>
    <message>
        <source>Class Overview - %1</source>
        <translation>Klassenübersicht – %1</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Aufgaben zum Üben</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Richtig, aber langsam</translation>
    </message>
    <message>
        <source>Review facts the class gets wrong most</source>
        <translation>Aufgaben der Wiederholung, die die Klasse am häufigsten falsch löst</translation>
    </message>
    <message>
        <source>Timed-test facts the class gets wrong most</source>
        <translation>Aufgaben aus Zeittests, die die Klasse am häufigsten falsch löst</translation>
    </message>
    <message>
        <source>Pupils who miss the fact</source>
        <translation>Kinder, die die Aufgabe falsch lösen</translation>
    </message>
    <message>
        <source>Every operation</source>
        <translation>Alle Rechenarten</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>Show one pupil alone</source>
        <translation>Nur ein Kind zeigen</translation>
    </message>
    <message>
        <source>the whole class</source>
        <translation>die ganze Klasse</translation>
    </message>
    <message>
        <source>Letters of any name</source>
        <translation>Buchstaben eines Namens</translation>
    </message>
    <message>
        <source>Search: show the pupils whose names hold</source>
        <translation>Suche: die Kinder zeigen, deren Name dies enthält</translation>
    </message>
    <message>
        <source>any score</source>
        <translation>jede Punktzahl</translation>
    </message>
    <message>
        <source>Only pupils whose latest timed test scored below</source>
        <translation>Nur Kinder, deren letzter Zeittest unter diesem Wert lag</translation>
    </message>
    <message>
        <source>From the date</source>
        <translation>Vom Datum</translation>
    </message>
    <message>
        <source>To the date</source>
        <translation>Bis zum Datum</translation>
    </message>
    <message>
        <source>Not practised since the date</source>
        <translation>Nicht geübt seit dem Datum</translation>
    </message>
    <message>
        <source>The chosen pupil&apos;s page, on one sheet, as a PDF</source>
        <translation>Das Blatt des gewählten Kindes, auf einer Seite, als PDF</translation>
    </message>
    <message>
        <source>A page for each pupil shown, one sheet each, in one PDF</source>
        <translation>Ein Blatt für jedes gezeigte Kind, je eine Seite, in einer PDF-Datei</translation>
    </message>
    <message>
        <source>A line for each pupil shown and the class&apos;s most-missed facts, as a PDF</source>
        <translation>Eine Zeile für jedes gezeigte Kind und die Aufgaben, die die Klasse am häufigsten falsch löst, als PDF</translation>
    </message>
    <message>
        <source>Pupi&amp;l:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>Search &amp;names:</source>
        <translation>&amp;Namen suchen:</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Latest test &amp;below:</source>
        <translation>Letzter Test &amp;unter:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Facts to practise&lt;/b&gt;: each pupil&apos;s review facts, then their timed-test facts, most often wrong first, among facts answered %1 times or more in reviews or in timed tests</source>
        <translation>&lt;b&gt;Aufgaben zum Üben&lt;/b&gt;: für jedes Kind zuerst die Aufgaben der Wiederholung, dann die aus Zeittests, die am häufigsten falschen zuerst, unter den Aufgaben, die %1-mal oder öfter in Wiederholungen oder Zeittests beantwortet wurden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right but slow&lt;/b&gt;: answered right, but taking twice the pupil&apos;s usual time or more (and at least %1 seconds)</source>
        <translation>&lt;b&gt;Richtig, aber langsam&lt;/b&gt;: richtig gelöst, aber mit doppelt so viel Zeit wie sonst oder mehr (und mindestens %1 Sekunden)</translation>
    </message>
    <message>
        <source>P&amp;upils</source>
        <translation>K&amp;inder</translation>
    </message>
    <message>
        <source>Every &amp;result</source>
        <translation>&amp;Alle Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Facts to practise</source>
        <translation>Au&amp;fgaben zum Üben</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Rechenart:</translation>
    </message>
    <message>
        <source>Every pupil shown together: the larger share of wrong answers first, among facts the class answered %1 times or more</source>
        <translation>Alle gezeigten Kinder zusammen: der größte Anteil falscher Antworten zuerst, unter den Aufgaben, die die Klasse %1-mal oder öfter beantwortet hat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review facts&lt;/b&gt; the class gets wrong most</source>
        <translation>&lt;b&gt;Aufgaben der Wiederholung&lt;/b&gt;, die die Klasse am häufigsten falsch löst</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timed-test facts&lt;/b&gt; the class gets wrong most (asked at every timed test, so counted apart)</source>
        <translation>&lt;b&gt;Aufgaben aus Zeittests&lt;/b&gt;, die die Klasse am häufigsten falsch löst (bei jedem Zeittest gestellt, darum getrennt gezählt)</translation>
    </message>
    <message>
        <source>Cl&amp;ass&apos;s facts</source>
        <translation>Aufgaben der K&amp;lasse</translation>
    </message>
    <message>
        <source>In a table: Enter opens the line · Ctrl+Up / Ctrl+Down sorts by the current column · Tab moves on</source>
        <translation>In einer Tabelle: Eingabe öffnet die Zeile · Strg+Hoch / Strg+Runter sortiert nach der aktuellen Spalte · Tab geht weiter</translation>
    </message>
    <message>
        <source>Reading %L1 of %L2 files…</source>
        <translation>Lese %L1 von %L2 Dateien …</translation>
    </message>
    <message>
        <source>Reading… %L1 files read</source>
        <translation>Wird gelesen … %L1 Dateien gelesen</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>%1 results in %2</source>
        <translation>%1 Ergebnisse in %2</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>%1 Dateien konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Asked in</source>
        <translation>Gestellt in</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Median seconds</source>
        <translation>Sekunden (Median)</translation>
    </message>
    <message>
        <source>Pupil&apos;s usual seconds</source>
        <translation>Übliche Sekunden des Kindes</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Kinder mit Fehlern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss a fact&lt;/b&gt;: choose a fact above</source>
        <translation>&lt;b&gt;Kinder, die eine Aufgabe falsch lösen&lt;/b&gt;: oben eine Aufgabe wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (timed test), the larger share wrong first</source>
        <translation>&lt;b&gt;Kinder, die %1 falsch lösen&lt;/b&gt; (Zeittest), der größte Anteil falsch zuerst</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (review), the larger share wrong first</source>
        <translation>&lt;b&gt;Kinder, die %1 falsch lösen&lt;/b&gt; (Wiederholung), der größte Anteil falsch zuerst</translation>
    </message>
    <message>
        <source>%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow</source>
        <translation>%1. Gezeigt: %2 Kinder, %3 von %4 Ergebnissen, %5 Aufgaben zum Üben, %6 richtig, aber langsam</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <source>no results of “%1” yet</source>
        <translation>noch keine Ergebnisse von „%1“</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>alle Kinder</translation>
    </message>
    <message>
        <source>pupils whose name holds “%1”</source>
        <translation>Kinder, deren Name „%1“ enthält</translation>
    </message>
    <message>
        <source>%1 alone, among %2</source>
        <translation>nur %1, unter: %2</translation>
    </message>
    <message>
        <source>, only those whose latest timed test is below %1</source>
        <translation>, nur die, deren letzter Zeittest unter %1 liegt</translation>
    </message>
    <message>
        <source>, only those not practised since %1</source>
        <translation>, nur die, die seit %1 nicht geübt haben</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The printer did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>Der Drucker hat die Seite nicht angenommen: Ist er eingeschaltet und bereit? Oder wähle einen anderen.</translation>
    </message>
    <message>
        <source>The printer “%1” did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>Der Drucker „%1“ hat die Seite nicht angenommen: Ist er eingeschaltet und bereit? Oder wähle einen anderen.</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Pupil Page</source>
        <translation>Einzelblatt</translation>
    </message>
    <message>
        <source>Choose a pupil in the table of pupils first.</source>
        <translation>Wähle zuerst ein Kind in der Tabelle der Kinder.</translation>
    </message>
    <message>
        <source>Save Pupil Page</source>
        <translation>Einzelblatt speichern</translation>
    </message>
    <message>
        <source>Save Every Pupil&apos;s Page</source>
        <translation>Blatt für jedes Kind speichern</translation>
    </message>
    <message>
        <source>Save Class Page</source>
        <translation>Klassenblatt speichern</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>The class overview was saved as %1 in the file:
%2</source>
        <translation>Die Klassenübersicht wurde als %1 in dieser Datei gespeichert:
%2</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The class overview could not be printed.
%1</source>
        <translation>Die Klassenübersicht konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>The class overview could not be saved as %1.
%2</source>
        <translation>Die Klassenübersicht konnte nicht als %1 gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>PlaceValuePad</name>
    <message>
        <source>Hundreds, Tens, Ones</source>
        <translation>Hunderter, Zehner, Einer</translation>
    </message>
    <message>
        <source>Tens, Ones</source>
        <translation>Zehner, Einer</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Einer</translation>
    </message>
    <message>
        <source>%1 hundreds</source>
        <translation>%1 Hunderter</translation>
    </message>
    <message>
        <source>%1 tens</source>
        <translation>%1 Zehner</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 Einer</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>Hunderter</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Begin %1 Review</source>
        <translation>%1: Rechentraining</translation>
    </message>
    <message>
        <source>Target: click for a question</source>
        <translation>Zielscheibe: Klick hier für eine Aufgabe</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top middle</source>
        <translation>oben in der Mitte</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Richtig gelöste Aufgaben</translation>
    </message>
    <message>
        <source>Out of </source>
        <translation>von </translation>
    </message>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Falsch gelöste Aufgaben</translation>
    </message>
    <message>
        <source>Time In Seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Click in your answer in the box below.</source>
        <translation>Klicke unten deine Antwort an.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Erase Answer</source>
        <translation>Antwort löschen</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Schade!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PrintedPages</name>
    <message>
        <source>Results from %1 to %2</source>
        <translation>Ergebnisse vom %1 bis %2</translation>
    </message>
    <message>
        <source>printed %1</source>
        <translation>gedruckt %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 Kinder</translation>
    </message>
    <message>
        <source>Pupil page</source>
        <translation>Einzelblatt</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Sessions: %1 (%2 timed tests, %3 review levels) · last practised: %4</source>
        <translation>Übungen: %1 (%2 Zeittests, %3 Wiederholungsstufen) · zuletzt geübt: %4</translation>
    </message>
    <message>
        <source>Timed tests: none in this period</source>
        <translation>Zeittests: keine in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Timed tests: latest %1 · best %2 · trend: %3</source>
        <translation>Zeittests: letzter %1 · bester %2 · Verlauf: %3</translation>
    </message>
    <message>
        <source>Levels reached in the review</source>
        <translation>Erreichte Stufen in der Wiederholung</translation>
    </message>
    <message>
        <source>%1: level %2</source>
        <translation>%1: Stufe %2</translation>
    </message>
    <message>
        <source>%1: not yet</source>
        <translation>%1: noch nicht</translation>
    </message>
    <message>
        <source>Facts to practise first</source>
        <translation>Diese Aufgaben zuerst üben</translation>
    </message>
    <message>
        <source>Most often wrong first, of facts answered %1 times or more; right but slow: taking twice the usual time or more</source>
        <translation>Häufigste Fehler zuerst (Aufgaben mit %1 oder mehr Antworten); richtig, aber langsam: doppelt so lange wie sonst</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Median s</source>
        <translation>Median s</translation>
    </message>
    <message>
        <source>Usual s</source>
        <translation>Üblich s</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Class overview of %1</source>
        <translation>Klassenübersicht von %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Bester Test</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Add.</source>
        <translation>Add.</translation>
    </message>
    <message>
        <source>Sub.</source>
        <translation>Subtr.</translation>
    </message>
    <message>
        <source>Mult.</source>
        <translation>Mult.</translation>
    </message>
    <message>
        <source>Div.</source>
        <translation>Div.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Class page</source>
        <translation>Klassenblatt</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in timed tests</source>
        <translation>Aufgaben, die die Klasse in Zeittests am häufigsten falsch löst</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in review levels</source>
        <translation>Aufgaben, die die Klasse in der Wiederholung am häufigsten falsch löst</translation>
    </message>
    <message>
        <source>None answered wrong %1 times or more.</source>
        <translation>Keine Aufgabe, die %1-mal oder öfter beantwortet und dabei falsch gelöst wurde.</translation>
    </message>
    <message>
        <source>Wrong of answers</source>
        <translation>Falsch von Antworten</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Kinder mit Fehlern</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 – pupil page %2.pdf</source>
        <translation>%1 – Einzelblatt %2.pdf</translation>
    </message>
    <message>
        <source>Pupil pages %1.pdf</source>
        <translation>Einzelblätter %1.pdf</translation>
    </message>
    <message>
        <source>Class page %1.pdf</source>
        <translation>Klassenblatt %1.pdf</translation>
    </message>
    <message>
        <source>Pupil pages</source>
        <translation>Einzelblätter</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>PrintedToFileNotice</name>
    <message>
        <source>Saved As A File</source>
        <translation>Datei gespeichert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File: %1.</source>
        <translation>Datei: %1.</translation>
    </message>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the program folder.</source>
        <translation>Kein Drucker gefunden, darum ist die Seite als PDF im Programmordner gespeichert.</translation>
    </message>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the folder named below.</source>
        <translation>Kein Drucker gefunden, darum ist die Seite als PDF im unten genannten Ordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>PupilSummary</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Trend: the mean of a pupil&apos;s last %1 timed tests against the %1 before (the later half against the earlier with fewer tests); rising or falling by a point or more</source>
        <translation>Verlauf: der Mittelwert der letzten %1 Zeittests eines Kindes gegenüber den %1 davor (bei weniger Tests die spätere Hälfte gegenüber der früheren); steigt oder sinkt um einen Punkt oder mehr</translation>
    </message>
    <message>
        <source>↑ rising</source>
        <translation>↑ steigt</translation>
    </message>
    <message>
        <source>→ steady</source>
        <translation>→ gleich</translation>
    </message>
    <message>
        <source>↓ falling</source>
        <translation>↓ sinkt</translation>
    </message>
    <message>
        <source>rising: the latest tests are better than the ones before</source>
        <translation>steigt: die letzten Tests sind besser als die davor</translation>
    </message>
    <message>
        <source>steady: the latest tests are about as good as the ones before</source>
        <translation>gleich: die letzten Tests sind etwa so gut wie die davor</translation>
    </message>
    <message>
        <source>falling: the latest tests are lower than the ones before</source>
        <translation>sinkt: die letzten Tests sind schwächer als die davor</translation>
    </message>
    <message>
        <source>only one timed test or none</source>
        <translation>nur ein Zeittest oder keiner</translation>
    </message>
</context>
<context>
    <name>PupilsModel</name>
    <message>
        <source>no timed test</source>
        <translation>kein Zeittest</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, not practised since %2</source>
        <translation>%1, nicht geübt seit %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>nicht wiederholt</translation>
    </message>
    <message>
        <source>Not practised since %1</source>
        <translation>Nicht geübt seit %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Bester Test</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Addition level</source>
        <translation>Stufe Addition</translation>
    </message>
    <message>
        <source>Subtraction level</source>
        <translation>Stufe Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication level</source>
        <translation>Stufe Multiplikation</translation>
    </message>
    <message>
        <source>Division level</source>
        <translation>Stufe Division</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Zuletzt geübt</translation>
    </message>
</context>
<context>
    <name>QuestionsDialog</name>
    <message>
        <source>%1 - %2 %3: %4</source>
        <translation>%1 – %2 %3: %4</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>es gibt ihn nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>no permission to list it</source>
        <translation>keine Berechtigung, ihn aufzulisten</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>wurde entfernt, während der Ordner gelesen wurde</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>eine Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>a link to a file that is not there</source>
        <translation>eine Verknüpfung zu einer Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>a link to a folder, not a file</source>
        <translation>eine Verknüpfung zu einem Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>eine Verknüpfung zu etwas, das keine Datei ist</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>eine Pipe oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>ResultsFolderCheck</name>
    <message>
        <source>its owner</source>
        <translation>seinem Besitzer</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>seiner Gruppe</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>allen</translation>
    </message>
    <message>
        <source>owner %1, group %2, mode %3; may be written by %4</source>
        <translation>Besitzer %1, Gruppe %2, Modus %3; beschreibbar von %4</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemandem</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Results folder: %1</source>
        <translation>Ergebnisordner: %1</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it is on a system file system (/proc, /sys), where no file can be saved</source>
        <translation>er liegt auf einem Systemdateisystem (/proc, /sys), wo keine Datei gespeichert werden kann</translation>
    </message>
    <message>
        <source>there, a folder: %1</source>
        <translation>vorhanden, ein Ordner: %1</translation>
    </message>
    <message>
        <source>%1 may save into it</source>
        <translation>%1 darf darin speichern</translation>
    </message>
    <message>
        <source>%1 may not save into it</source>
        <translation>%1 darf darin nicht speichern</translation>
    </message>
    <message>
        <source>it cannot be reached: %1</source>
        <translation>er ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it and the folders above it (mode 0750, that user&apos;s)</source>
        <translation>noch nicht vorhanden: die erste Speicherung eines Benutzers legt ihn und die Ordner darüber an (Modus 0750, diesem Benutzer gehörend)</translation>
    </message>
    <message>
        <source>it is not there, and neither is the folder above it, %1: a technician makes that one (mode %2, group the teachers&apos;), since each pupil&apos;s first save makes only their own folder in it; until then results wait on each computer</source>
        <translation>er fehlt, und der Ordner darüber, %1, auch: die Technik legt diesen an (Modus %2, Gruppe der Lehrkräfte), denn die erste Speicherung eines Kindes legt nur den eigenen Ordner darin an; bis dahin warten die Ergebnisse auf jedem Computer</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it (mode 0750) in %1: %2</source>
        <translation>noch nicht vorhanden: die erste Speicherung eines Benutzers legt ihn an (Modus 0750) in %1: %2</translation>
    </message>
    <message>
        <source>%1 may make it</source>
        <translation>%1 darf ihn anlegen</translation>
    </message>
    <message>
        <source>%1 may not make it</source>
        <translation>%1 darf ihn nicht anlegen</translation>
    </message>
    <message>
        <source>Results waiting on this computer for a school&apos;s folder (%1&apos;s, in %2): %3</source>
        <translation>Ergebnisse, die auf diesem Computer auf einen Schulordner warten (von %1, in %2): %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Timed test</source>
        <translation>Zeittest</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Rechenarten</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>ResultsReader</name>
    <message>
        <source>a timed test has %1 lines, this file %2</source>
        <translation>ein Zeittest hat %1 Zeilen, diese Datei %2</translation>
    </message>
    <message>
        <source>line 1 names no pupil and date</source>
        <translation>Zeile 1 nennt kein Kind und kein Datum</translation>
    </message>
    <message>
        <source>line 2 gives no time</source>
        <translation>Zeile 2 nennt keine Uhrzeit</translation>
    </message>
    <message>
        <source>line 3 gives no time to complete</source>
        <translation>Zeile 3 nennt keine Bearbeitungszeit</translation>
    </message>
    <message>
        <source>line 4 gives no score out of %1</source>
        <translation>Zeile 4 nennt keine Punktzahl von %1</translation>
    </message>
    <message>
        <source>the table&apos;s heading is missing</source>
        <translation>die Überschrift der Tabelle fehlt</translation>
    </message>
    <message>
        <source>row %1 cannot be read</source>
        <translation>Zeile %1 der Tabelle ist nicht lesbar</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>no time line</source>
        <translation>keine Zeile mit der Uhrzeit</translation>
    </message>
    <message>
        <source>no facts line</source>
        <translation>keine Zeile mit den Rechenarten</translation>
    </message>
    <message>
        <source>the facts line names %1</source>
        <translation>die Zeile der Rechenarten nennt %1</translation>
    </message>
    <message>
        <source>the facts line names no operation</source>
        <translation>die Zeile der Rechenarten nennt keine Rechenart</translation>
    </message>
    <message>
        <source>line 4 gives no time to complete</source>
        <translation>Zeile 4 nennt keine Bearbeitungszeit</translation>
    </message>
    <message>
        <source>line 5 gives no score</source>
        <translation>Zeile 5 nennt keine Punktzahl</translation>
    </message>
    <message>
        <source>%1 rows for %2 questions: the file is cut short or run on</source>
        <translation>%1 Zeilen für %2 Aufgaben: die Datei ist abgeschnitten oder zu lang</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>keine Berechtigung, sie zu lesen</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>wurde entfernt, während der Ordner gelesen wurde</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>eine Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>eine Pipe oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>the last line is not ended: the file is cut short</source>
        <translation>die letzte Zeile ist nicht beendet: die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>its lines are ended in two ways</source>
        <translation>ihre Zeilen enden auf zwei Arten</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>keine Ergebnisdatei</translation>
    </message>
    <message>
        <source>too large for a results file</source>
        <translation>zu groß für eine Ergebnisdatei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>lässt sich nicht lesen (%1)</translation>
    </message>
</context>
<context>
    <name>ReviewSetupWindow</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Schritt 1: Wähle, was du üben willst</translation>
    </message>
    <message>
        <source>Step 2: Enter your name, or play as a class</source>
        <translation>Schritt 2: Namen eingeben oder als Klasse spielen</translation>
    </message>
    <message>
        <source>Step 3: Choose your level. 1 is easiest, 5 is difficult</source>
        <translation>Schritt 3: Wähle deine Stufe. 1 ist ganz leicht, 5 ist schwer</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>All Facts</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Welcome To %1 Review</source>
        <translation>Willkommen beim Rechentraining %1</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Übe dein Kopfrechnen</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Erase Name</source>
        <translation>Name löschen</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Results over time</source>
        <translation>Ergebnisse im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Choose a pupil to see their results over time</source>
        <translation>Wähle ein Kind, um seine Ergebnisse im Lauf der Zeit zu sehen</translation>
    </message>
    <message>
        <source>%1: right answers over time</source>
        <translation>%1: richtige Antworten im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Timed test</source>
        <translation>Zeittest</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TimedTestIntro</name>
    <message>
        <source>Welcome To The Grade 5 Practice Assessment - %1</source>
        <translation>Willkommen zum Übungstest für die 5. Klasse – %1</translation>
    </message>
    <message>
        <source>How This Test Works</source>
        <translation>So funktioniert der Test</translation>
    </message>
    <message>
        <source>How This Test Works:</source>
        <translation>So funktioniert der Test:</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions.</source>
        <translation>So funktioniert der Test: - Du bekommst 15 Aufgaben.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions.</source>
        <translation>So funktioniert der Test: - Du bekommst 15 Aufgaben. - Du hast nur 1 Minute (60 Sekunden) Zeit für ALLE Aufgaben.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided.</source>
        <translation>So funktioniert der Test: - Du bekommst 15 Aufgaben. - Du hast nur 1 Minute (60 Sekunden) Zeit für ALLE Aufgaben. - Schreib jede Antwort in das Kästchen / auf die Linie.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided. Hint: Please answer the questions you can do easily first.</source>
        <translation>So funktioniert der Test: - Du bekommst 15 Aufgaben. - Du hast nur 1 Minute (60 Sekunden) Zeit für ALLE Aufgaben. - Schreib jede Antwort in das Kästchen / auf die Linie. Tipp: Löse zuerst die Aufgaben, die du gut kannst.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Please enter your name. OR</source>
        <translation>Bitte gib deinen Namen ein. ODER</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Als Klasse spielen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
</context>
<context>
    <name>TimedTestResultsWindow</name>
    <message>
        <source>Practice %1 Assessment Complete</source>
        <translation>Übungstest %1 geschafft</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Benötigte Zeit:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>VON</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Deine Antwort:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Richtige Antwort:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>Richtig oder falsch:</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Resultate speichern</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Resultate drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>TimedTestWindow</name>
    <message>
        <source>%1 Test - Timed Test 60 Seconds </source>
        <translation>%1-Test – Test auf Zeit, 60 Sekunden </translation>
    </message>
    <message>
        <source>Timed Test 60 Seconds</source>
        <translation>Test auf Zeit, 60 Sekunden</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>Ich bin fertig!</translation>
    </message>
    <message>
        <source>Erase All Answers</source>
        <translation>Alle Antworten löschen</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <source>Erase Answer %1</source>
        <translation>Antwort %1 löschen</translation>
    </message>
    <message>
        <source>Relax and Good Luck! Test will begin in..</source>
        <translation>Bleib ruhig. Viel Glück! Der Test beginnt in..</translation>
    </message>
    <message>
        <source>START</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>die Zeit ist um</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>noch 1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>noch %1 Sekunden</translation>
    </message>
    <message>
        <source>Time left: 1 second</source>
        <translation>Restzeit: 1 Sekunde</translation>
    </message>
    <message>
        <source>Time left: %1 seconds</source>
        <translation>Restzeit: %1 Sekunden</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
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
        <translation>Seite als PDF im</translation>
    </message>
    <message>
        <source>program folder.</source>
        <translation>Programmordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_folder_background</name>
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
        <translation>Seite als PDF im</translation>
    </message>
    <message>
        <source>folder named below.</source>
        <translation>unten genannten Ordner gespeichert.</translation>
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
