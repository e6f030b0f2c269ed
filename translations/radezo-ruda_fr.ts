<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>notices/about_background</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>This program is meant to help pupils learn mathematics.</source>
        <translation>Ce programme aide les élèves à apprendre les maths.</translation>
    </message>
    <message>
        <source>It is based on curriculum outcomes and does not replace</source>
        <translation>Il suit les programmes scolaires et ne remplace pas</translation>
    </message>
    <message>
        <source>learning in the classroom.</source>
        <translation>l’apprentissage en classe.</translation>
    </message>
    <message>
        <source>Brightway Learning is not responsible for any use of this program.</source>
        <translation>Brightway Learning n’est pas responsable de l’usage de ce programme.</translation>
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
        <translation>Veux-tu vraiment</translation>
    </message>
    <message>
        <source>you want to quit?</source>
        <translation>quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>notices/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
</context>
<context>
    <name>notices/go_back_button</name>
    <message>
        <source>Go</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>arrière</translation>
    </message>
</context>
<context>
    <name>notices/go_back_enter_name_button</name>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Revenir et écrire un prénom</translation>
    </message>
</context>
<context>
    <name>notices/no_button</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>notices/nofacts_background</name>
    <message>
        <source>Uh Oh!</source>
        <translation>Oh là là&#xa0;!</translation>
    </message>
    <message>
        <source>It looks like you forgot to choose</source>
        <translation>On dirait que tu as oublié de choisir</translation>
    </message>
    <message>
        <source>the math facts you want to work on.</source>
        <translation>les opérations que tu veux réviser.</translation>
    </message>
    <message>
        <source>Press OK to go back and choose.</source>
        <translation>Appuie sur OK pour aller les choisir.</translation>
    </message>
</context>
<context>
    <name>notices/noname_background</name>
    <message>
        <source>Whoops?</source>
        <translation>Oups&#xa0;?</translation>
    </message>
    <message>
        <source>No name was entered.</source>
        <translation>Tu n’as pas écrit ton prénom.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que veux-tu faire&#xa0;?</translation>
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
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>Some of the questions are</source>
        <translation>Certaines questions sont</translation>
    </message>
    <message>
        <source>still unanswered.</source>
        <translation>encore sans réponse.</translation>
    </message>
    <message>
        <source>There is still time</source>
        <translation>Il te reste du temps</translation>
    </message>
    <message>
        <source>to answer them!</source>
        <translation>pour y répondre&#xa0;!</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_background</name>
    <message>
        <source>Saved As A File</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>No printer was found, so the page</source>
        <translation>Pas d’imprimante&#xa0;: la page a été</translation>
    </message>
    <message>
        <source>was saved as a PDF file in the</source>
        <translation>enregistrée en PDF dans le dossier</translation>
    </message>
    <message>
        <source>results folder.</source>
        <translation>des résultats.</translation>
    </message>
</context>
<context>
    <name>notices/printfailed_background</name>
    <message>
        <source>Not Printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>Sorry! The page could not be printed.</source>
        <translation>Oh non&#xa0;! L’impression n’a pas marché.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Préviens ton enseignant.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Tes résultats sont enregistrés dans</translation>
    </message>
    <message>
        <source>to the program folder.</source>
        <translation>le dossier du programme.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Appuie sur OK pour continuer.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_folder_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Tes résultats sont enregistrés dans</translation>
    </message>
    <message>
        <source>to the folder named below.</source>
        <translation>le dossier ci-dessous.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Appuie sur OK pour continuer.</translation>
    </message>
</context>
<context>
    <name>notices/savefailed_background</name>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Sorry! Your results could not be saved.</source>
        <translation>Oh non&#xa0;! L’enregistrement n’a pas marché.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Préviens ton enseignant.</translation>
    </message>
</context>
<context>
    <name>notices/savewaiting_background</name>
    <message>
        <source>Saved For Now!</source>
        <translation>Enregistré pour l’instant !</translation>
    </message>
    <message>
        <source>The school&apos;s folder could not be reached.</source>
        <translation>Le dossier de l’école est injoignable.</translation>
    </message>
    <message>
        <source>Your results are kept on this computer</source>
        <translation>Tes résultats restent sur cet ordinateur</translation>
    </message>
    <message>
        <source>and will be sent to the folder below.</source>
        <translation>et seront envoyés dans le dossier ci-dessous.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Appuie sur OK pour continuer.</translation>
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
        <translation>Visite notre site&#xa0;!</translation>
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
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>review/back_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Centaines</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>review/back_ones</name>
    <message>
        <source>Ones</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>review/back_tens</name>
    <message>
        <source>Tens</source>
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>review/check_answer_button</name>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>la réponse</translation>
    </message>
</context>
<context>
    <name>review/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
</context>
<context>
    <name>review/correct_banner</name>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
</context>
<context>
    <name>review/easier_background</name>
    <message>
        <source>Hi There!</source>
        <translation>Bonjour&#xa0;!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>Veux-tu essayer un niveau</translation>
    </message>
    <message>
        <source>an easier level?</source>
        <translation>plus facile&#xa0;?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que veux-tu faire&#xa0;?</translation>
    </message>
</context>
<context>
    <name>review/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>la réponse</translation>
    </message>
</context>
<context>
    <name>review/erase_name_button</name>
    <message>
        <source>Erase Name</source>
        <translation>Effacer le prénom</translation>
    </message>
</context>
<context>
    <name>review/facts_panel</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Étape 1&#xa0;: Choisis ce que tu veux réviser</translation>
    </message>
</context>
<context>
    <name>review/go_back_button</name>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>review/go_easier_button</name>
    <message>
        <source>Go To</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Easier Level</source>
        <translation>plus facile</translation>
    </message>
</context>
<context>
    <name>review/go_harder_button</name>
    <message>
        <source>Go To</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>suivant</translation>
    </message>
</context>
<context>
    <name>review/harder_background</name>
    <message>
        <source>Hi There!</source>
        <translation>Bonjour&#xa0;!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>Veux-tu essayer</translation>
    </message>
    <message>
        <source>a more challenging level?</source>
        <translation>un niveau plus difficile&#xa0;?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que veux-tu faire&#xa0;?</translation>
    </message>
</context>
<context>
    <name>review/level_panel</name>
    <message>
        <source>Step 3: Choose your level</source>
        <translation>Étape 3&#xa0;: Choisis ton niveau</translation>
    </message>
    <message>
        <source>1 is easiest</source>
        <translation>1&#xa0;: le plus facile</translation>
    </message>
    <message>
        <source>5 is difficult</source>
        <translation>5&#xa0;: difficile</translation>
    </message>
</context>
<context>
    <name>review/name_panel</name>
    <message>
        <source>Step 2: Enter your name</source>
        <translation>Étape 2&#xa0;: Écris ton prénom</translation>
    </message>
    <message>
        <source>or play as a class</source>
        <translation>ou joue en classe</translation>
    </message>
</context>
<context>
    <name>review/num_correct_banner</name>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Nombre de bonnes réponses</translation>
    </message>
</context>
<context>
    <name>review/num_incorrect_banner</name>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Nombre de réponses fausses</translation>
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
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>review/op_allfacts_ticked</name>
    <message>
        <source>All Facts</source>
        <translation>Toutes</translation>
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
        <translation>Multiplication</translation>
    </message>
</context>
<context>
    <name>review/op_multiplication_ticked</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction</name>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction_ticked</name>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
</context>
<context>
    <name>review/place_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Centaines</translation>
    </message>
</context>
<context>
    <name>review/place_ones</name>
    <message>
        <source>Ones</source>
        <translation>Unités</translation>
    </message>
</context>
<context>
    <name>review/place_tens</name>
    <message>
        <source>Tens</source>
        <translation>Dizaines</translation>
    </message>
</context>
<context>
    <name>review/setup_background</name>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Entraîne-toi au calcul mental</translation>
    </message>
</context>
<context>
    <name>review/sorry_banner</name>
    <message>
        <source>Sorry!</source>
        <translation>Oups&#xa0;!</translation>
    </message>
</context>
<context>
    <name>review/start_button</name>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
</context>
<context>
    <name>review/stay_button</name>
    <message>
        <source>Stay At</source>
        <translation>Rester à</translation>
    </message>
    <message>
        <source>This Level</source>
        <translation>ce niveau</translation>
    </message>
</context>
<context>
    <name>review/time_plate</name>
    <message>
        <source>Time In Seconds</source>
        <translation>Temps en secondes</translation>
    </message>
</context>
<context>
    <name>shell/about_button</name>
    <message>
        <source>About This Program</source>
        <translation>À propos du programme</translation>
    </message>
</context>
<context>
    <name>shell/exit_button</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Entraîne-toi au</translation>
    </message>
    <message>
        <source>Mental Math Facts</source>
        <translation>calcul mental</translation>
    </message>
</context>
<context>
    <name>shell/print_results_button</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>les résultats</translation>
    </message>
</context>
<context>
    <name>shell/save_results_button</name>
    <message>
        <source>Save</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>les résultats</translation>
    </message>
</context>
<context>
    <name>shell/start_button</name>
    <message>
        <source>Start Radezo Ruda</source>
        <translation>Lancer Radezo Ruda</translation>
    </message>
    <message>
        <source>Practice Assessment</source>
        <translation>Test d’entraînement</translation>
    </message>
</context>
<context>
    <name>timedtest/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
</context>
<context>
    <name>timedtest/done_button</name>
    <message>
        <source>I&apos;m</source>
        <translation>J’ai</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>fini&#xa0;!</translation>
    </message>
</context>
<context>
    <name>timedtest/enter_name</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Écris ton prénom, s’il te plaît.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_all_button</name>
    <message>
        <source>Erase All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>effacer</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>la réponse</translation>
    </message>
</context>
<context>
    <name>timedtest/get_ready</name>
    <message>
        <source>Relax and Good Luck!</source>
        <translation>Reste calme, bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>Test will begin in..</source>
        <translation>Ça commence dans..</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page1</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page2</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tu auras 15 questions.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page3</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tu auras 15 questions.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Tu as juste 1 minute (60 secondes) pour répondre à</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>TOUTES les questions.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page4</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tu auras 15 questions.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Tu as juste 1 minute (60 secondes) pour répondre à</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>TOUTES les questions.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Écris chaque réponse dans la case /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>sur la ligne.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page5</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tu auras 15 questions.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Tu as juste 1 minute (60 secondes) pour répondre à</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>TOUTES les questions.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Écris chaque réponse dans la case /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>sur la ligne.</translation>
    </message>
    <message>
        <source>easily first.</source>
        <translation>les plus faciles.</translation>
    </message>
    <message>
        <source>&lt;em&gt;Hint:&lt;/em&gt; Please answer the questions you can do</source>
        <translation>&lt;em&gt;Astuce&#xa0;:&lt;/em&gt; Réponds d’abord aux questions</translation>
    </message>
</context>
<context>
    <name>timedtest/next_button</name>
    <message>
        <source>Next</source>
        <translation>Suite</translation>
    </message>
</context>
<context>
    <name>timedtest/start_banner</name>
    <message>
        <source>START</source>
        <translation>PARTEZ&#xa0;!</translation>
    </message>
</context>
<context>
    <name>timedtest/start_test_button</name>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>le test</translation>
    </message>
</context>
<context>
    <name>timedtest/time60</name>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
</TS>
