<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and does not replace learning in the classroom. %1 is not responsible for any use of this program.</source>
        <translation>À propos. Ce programme aide les élèves à apprendre les maths. Il suit les programmes scolaires et ne remplace pas l’apprentissage en classe. %1 n’est pas responsable de l’usage de ce programme.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Visit us online! %1</source>
        <translation>Visite notre site&#xa0;! %1</translation>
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
        <translation>%1&#xa0;: %2 sur %3 justes, en %4 secondes.</translation>
    </message>
</context>
<context>
    <name>ClassroomOptions</name>
    <message>
        <source>Settings file: %1%2</source>
        <translation>Fichier de réglages&#xa0;: %1%2</translation>
    </message>
    <message>
        <source> (there is none)</source>
        <translation> (il n’y en a pas)</translation>
    </message>
    <message>
        <source> (read as %1)</source>
        <translation> (lu en %1)</translation>
    </message>
    <message>
        <source>(none: the program&apos;s folder, or ~/Documents/Radezo Ruda for an installed program)</source>
        <translation>(aucun&#xa0;: le dossier du programme, ou ~/Documents/Radezo Ruda pour un programme installé)</translation>
    </message>
    <message>
        <source>(none: the desktop&apos;s, %1)</source>
        <translation>(aucune&#xa0;: celle du bureau, %1)</translation>
    </message>
    <message>
        <source>Mistakes: none</source>
        <translation>Erreurs&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Mistakes:</source>
        <translation>Erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Mental arithmetic drills for pupils: a 60-second timed test and a facts review.</source>
        <translation>Entraînement au calcul mental pour les élèves&#xa0;: un test chronométré de 60 secondes et une révision des opérations.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>Play no sound cues.</source>
        <translation>Ne jouer aucun son.</translation>
    </message>
    <message>
        <source>Play the sound cues (the default).</source>
        <translation>Jouer les sons (par défaut).</translation>
    </message>
    <message>
        <source>Show every window scaled up to fill the screen.</source>
        <translation>Agrandir chaque fenêtre pour remplir l’écran.</translation>
    </message>
    <message>
        <source>Show windows at their own size (the default).</source>
        <translation>Afficher les fenêtres à leur taille (par défaut).</translation>
    </message>
    <message>
        <source>Save results into FOLDER (created when missing).</source>
        <translation>Enregistrer les résultats dans FOLDER (créé s’il manque).</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, fr, es …; en for English) instead of the desktop&apos;s.</source>
        <translation>Afficher les mots dans la langue CODE (de, fr, es …&#xa0;; en pour l’anglais) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>Open the class overview of FOLDER (default: the results folder and ~/Documents/Radezo Ruda, where results go when it cannot be written).</source>
        <translation>Ouvrir la vue de la classe de FOLDER (par défaut&#xa0;: le dossier des résultats et ~/Documents/Radezo Ruda, où vont les résultats quand il n’est pas accessible en écriture).</translation>
    </message>
    <message>
        <source>With --overview: write its table as CSV to standard output.</source>
        <translation>Avec --overview&#xa0;: écrire son tableau en CSV sur la sortie standard.</translation>
    </message>
    <message>
        <source>With --overview: write each pupil&apos;s page, one sheet each, into the PDF file FILE.</source>
        <translation>Avec --overview&#xa0;: écrire la page de chaque élève, une feuille chacune, dans le fichier PDF FILE.</translation>
    </message>
    <message>
        <source>With --pupil-pages: only the page of the pupil named NAME (letter case and accents aside).</source>
        <translation>Avec --pupil-pages&#xa0;: seulement la page de l’élève nommé NAME (sans tenir compte des majuscules et des accents).</translation>
    </message>
    <message>
        <source>With --overview: write the class page (a line per pupil) into the PDF file FILE.</source>
        <translation>Avec --overview&#xa0;: écrire la page de la classe (une ligne par élève) dans le fichier PDF FILE.</translation>
    </message>
    <message>
        <source>Print the settings in force, where each comes from, and every mistake in them.</source>
        <translation>Afficher les réglages en vigueur, d’où vient chacun, et chaque erreur.</translation>
    </message>
    <message>
        <source>With --overview: the folder to read.</source>
        <translation>Avec --overview&#xa0;: le dossier à lire.</translation>
    </message>
    <message>
        <source>A school sets the same switches for every user in the file
%1, for example:</source>
        <translation>Une école règle les mêmes options pour tous les utilisateurs dans le fichier
%1, par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>An option given here wins over the file, unless the file says locked=true.
A mistake in the file is reported and that setting keeps its default;
--check-settings lists them all.</source>
        <translation>Une option donnée ici l’emporte sur le fichier, sauf si le fichier dit locked=true.
Une erreur dans le fichier est signalée et ce réglage garde sa valeur par défaut&#xa0;;
--check-settings les liste toutes.</translation>
    </message>
</context>
<context>
    <name>ConfirmQuitNotice</name>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>Veux-tu vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Veux-tu vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>the test language</source>
        <translation>la langue de test</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>English: no catalogue for %1</source>
        <translation>anglais&#xa0;: pas de catalogue pour %1</translation>
    </message>
</context>
<context>
    <name>LevelOfferWindow</name>
    <message>
        <source>What Would You Like To Do?</source>
        <translation>Que veux-tu faire&#xa0;?</translation>
    </message>
    <message>
        <source>Stay At This Level</source>
        <translation>Rester à ce niveau</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>You are at Level %1.</source>
        <translation>Tu es au niveau %1.</translation>
    </message>
    <message>
        <source>%1 is Level %2.</source>
        <translation>%1&#xa0;: niveau %2.</translation>
    </message>
    <message>
        <source>%1, Level %2</source>
        <translation>%1, niveau %2</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try a more challenging level? What would you like to do?</source>
        <translation>Bonjour&#xa0;! Veux-tu essayer un niveau plus difficile&#xa0;? Que veux-tu faire&#xa0;?</translation>
    </message>
    <message>
        <source>Go To Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try an easier level? What would you like to do?</source>
        <translation>Bonjour&#xa0;! Veux-tu essayer un niveau plus facile&#xa0;? Que veux-tu faire&#xa0;?</translation>
    </message>
    <message>
        <source>Go To Easier Level</source>
        <translation>Niveau plus facile</translation>
    </message>
</context>
<context>
    <name>LevelReportWindow</name>
    <message>
        <source>Here are your results</source>
        <translation>Voici tes résultats</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Garder les résultats</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Prénom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Bonnes réponses&#xa0;:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>SUR</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Ta réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>Juste ou faux&#xa0;:</translation>
    </message>
    <message>
        <source>Time To Answer</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Start %1 Practice Assessment</source>
        <translation>Lancer le test d’entraînement %1</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Entraîne-toi au calcul mental</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The timed test</source>
        <translation>Le test chronométré</translation>
    </message>
    <message>
        <source>The facts review</source>
        <translation>La révision des opérations</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos du programme</translation>
    </message>
</context>
<context>
    <name>NoNameNotice</name>
    <message>
        <source>No Name Entered</source>
        <translation>Pas de prénom</translation>
    </message>
    <message>
        <source>Whoops? No name was entered. What would you like to do?</source>
        <translation>Oups&#xa0;? Tu n’as pas écrit ton prénom. Que veux-tu faire&#xa0;?</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Revenir et écrire un prénom</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Results Saved</source>
        <translation>Résultats enregistrés</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the program folder. Please press OK to continue.</source>
        <translation>Enregistré&#xa0;! Tes résultats sont enregistrés dans le dossier du programme. Appuie sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the folder named below. Please press OK to continue.</source>
        <translation>Enregistré&#xa0;! Tes résultats sont enregistrés dans le dossier ci-dessous. Appuie sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Saved For Now! The school&apos;s folder could not be reached. Your results are kept on this computer and will be sent to the folder named below. Please press OK to continue.</source>
        <translation>Enregistré pour l’instant&#xa0;! Le dossier de l’école est injoignable. Tes résultats restent sur cet ordinateur et seront envoyés dans le dossier ci-dessous. Appuie sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Résultats non enregistrés</translation>
    </message>
    <message>
        <source>Not Saved. Sorry! Your results could not be saved. Please tell your teacher.</source>
        <translation>Non enregistré. Oh non&#xa0;! L’enregistrement n’a pas marché. Préviens ton enseignant.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>Not Printed. Sorry! The page could not be printed. Please tell your teacher.</source>
        <translation>Non imprimé. Oh non&#xa0;! L’impression n’a pas marché. Préviens ton enseignant.</translation>
    </message>
    <message>
        <source>Please Choose The Math Facts</source>
        <translation>Choisis les opérations</translation>
    </message>
    <message>
        <source>Uh Oh! It looks like you forgot to choose the math facts you want to work on. Press OK to go back and choose.</source>
        <translation>Oh là là&#xa0;! On dirait que tu as oublié de choisir les opérations que tu veux réviser. Appuie sur OK pour aller les choisir.</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>Whoops! Some of the questions are still unanswered. There is still time to answer them!</source>
        <translation>Oups&#xa0;! Certaines questions sont encore sans réponse. Il te reste du temps pour y répondre&#xa0;!</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Missing: %1
A technician makes it, mode %2.</source>
        <translation>Manquant&#xa0;: %1
Un technicien le crée, mode %2.</translation>
    </message>
</context>
<context>
    <name>PlaceValuePad</name>
    <message>
        <source>Hundreds, Tens, Ones</source>
        <translation>Centaines, dizaines, unités</translation>
    </message>
    <message>
        <source>Tens, Ones</source>
        <translation>Dizaines, unités</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>%1 hundreds</source>
        <translation>%1 centaines</translation>
    </message>
    <message>
        <source>%1 tens</source>
        <translation>%1 dizaines</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 unités</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>Centaines</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1&#xa0;: vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Begin %1 Review</source>
        <translation>Révision %1</translation>
    </message>
    <message>
        <source>Target: click for a question</source>
        <translation>Cible&#xa0;: clique pour une question</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top middle</source>
        <translation>en haut au milieu</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Nombre de bonnes réponses</translation>
    </message>
    <message>
        <source>Out of </source>
        <translation>sur </translation>
    </message>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Nombre de réponses fausses</translation>
    </message>
    <message>
        <source>Time In Seconds</source>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Click in your answer in the box below.</source>
        <translation>Clique ta réponse ci-dessous.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Erase Answer</source>
        <translation>Effacer la réponse</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>PrintedToFileNotice</name>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the results folder.</source>
        <translation>Pas d’imprimante&#xa0;: la page a été enregistrée en PDF dans le dossier des résultats.</translation>
    </message>
    <message>
        <source>Saved As A File</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File: %1.</source>
        <translation>Fichier&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFolderCheck</name>
    <message>
        <source>its owner</source>
        <translation>son propriétaire</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>son groupe</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>tout le monde</translation>
    </message>
    <message>
        <source>owner %1, group %2, mode %3; may be written by %4</source>
        <translation>propriétaire %1, groupe %2, mode %3&#xa0;; accessible en écriture par %4</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <translation>problème&#xa0;: %1</translation>
    </message>
    <message>
        <source>Results folder: %1</source>
        <translation>Dossier des résultats&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it is on a system file system (/proc, /sys), where no file can be saved</source>
        <translation>il est sur un système de fichiers du système (/proc, /sys), où aucun fichier ne peut être enregistré</translation>
    </message>
    <message>
        <source>there, a folder: %1</source>
        <translation>présent, un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 may save into it</source>
        <translation>%1 peut y enregistrer</translation>
    </message>
    <message>
        <source>%1 may not save into it</source>
        <translation>%1 ne peut pas y enregistrer</translation>
    </message>
    <message>
        <source>it cannot be reached: %1</source>
        <translation>il est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it and the folders above it (mode 0750, that user&apos;s)</source>
        <translation>pas encore là&#xa0;: le premier enregistrement d’un utilisateur le crée avec les dossiers au-dessus (mode 0750, à cet utilisateur)</translation>
    </message>
    <message>
        <source>it is not there, and neither is the folder above it, %1: a technician makes that one (mode %2, group the teachers&apos;), since each pupil&apos;s first save makes only their own folder in it; until then results wait on each computer</source>
        <translation>il n’existe pas, ni le dossier au-dessus, %1&#xa0;: un technicien crée celui-ci (mode %2, groupe des enseignants), car le premier enregistrement de chaque élève ne crée que son propre dossier dedans&#xa0;; d’ici là, les résultats attendent sur chaque ordinateur</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it (mode 0750) in %1: %2</source>
        <translation>pas encore là&#xa0;: le premier enregistrement d’un utilisateur le crée (mode 0750) dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 may make it</source>
        <translation>%1 peut le créer</translation>
    </message>
    <message>
        <source>%1 may not make it</source>
        <translation>%1 ne peut pas le créer</translation>
    </message>
    <message>
        <source>Results waiting on this computer for a school&apos;s folder (%1&apos;s, in %2): %3</source>
        <translation>Résultats en attente sur cet ordinateur pour un dossier de l’école (de %1, dans %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
</context>
<context>
    <name>ReviewSetupWindow</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Étape 1&#xa0;: Choisis ce que tu veux réviser</translation>
    </message>
    <message>
        <source>Step 2: Enter your name, or play as a class</source>
        <translation>Étape 2&#xa0;: Écris ton prénom ou joue en classe</translation>
    </message>
    <message>
        <source>Step 3: Choose your level. 1 is easiest, 5 is difficult</source>
        <translation>Étape 3&#xa0;: Choisis ton niveau. 1&#xa0;: le plus facile, 5&#xa0;: difficile</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>All Facts</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Welcome To %1 Review</source>
        <translation>Bienvenue dans la révision %1</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Entraîne-toi au calcul mental</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>Erase Name</source>
        <translation>Effacer le prénom</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>TimedTestIntro</name>
    <message>
        <source>Welcome To The Grade 5 Practice Assessment - %1</source>
        <translation>Bienvenue au test d’entraînement de CM2 – %1</translation>
    </message>
    <message>
        <source>How This Test Works</source>
        <translation>Comment marche ce test</translation>
    </message>
    <message>
        <source>How This Test Works:</source>
        <translation>Comment marche ce test&#xa0;:</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions.</source>
        <translation>Comment marche ce test&#xa0;: - Tu auras 15 questions.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions.</source>
        <translation>Comment marche ce test&#xa0;: - Tu auras 15 questions. - Tu as juste 1 minute (60 secondes) pour répondre à TOUTES les questions.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided.</source>
        <translation>Comment marche ce test&#xa0;: - Tu auras 15 questions. - Tu as juste 1 minute (60 secondes) pour répondre à TOUTES les questions. - Écris chaque réponse dans la case / sur la ligne.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided. Hint: Please answer the questions you can do easily first.</source>
        <translation>Comment marche ce test&#xa0;: - Tu auras 15 questions. - Tu as juste 1 minute (60 secondes) pour répondre à TOUTES les questions. - Écris chaque réponse dans la case / sur la ligne. Astuce&#xa0;: Réponds d’abord aux questions les plus faciles.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Please enter your name. OR</source>
        <translation>Écris ton prénom, s’il te plaît. OU</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Ton prénom</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jouer en classe</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Lancer le test</translation>
    </message>
</context>
<context>
    <name>TimedTestResultsWindow</name>
    <message>
        <source>Practice %1 Assessment Complete</source>
        <translation>Test d’entraînement %1 terminé</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Bonnes réponses&#xa0;:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>SUR</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Ta réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>Juste ou faux&#xa0;:</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Garder les résultats</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimer les résultats</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Prénom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>TimedTestWindow</name>
    <message>
        <source>%1 Test - Timed Test 60 Seconds </source>
        <translation>Test %1 – Test chronométré, 60 secondes </translation>
    </message>
    <message>
        <source>Timed Test 60 Seconds</source>
        <translation>Test chronométré, 60 secondes</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>J’ai fini&#xa0;!</translation>
    </message>
    <message>
        <source>Erase All Answers</source>
        <translation>Effacer toutes les réponses</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Erase Answer %1</source>
        <translation>Effacer la réponse %1</translation>
    </message>
    <message>
        <source>Relax and Good Luck! Test will begin in..</source>
        <translation>Reste calme, bonne chance&#xa0;! Ça commence dans..</translation>
    </message>
    <message>
        <source>START</source>
        <translation>PARTEZ&#xa0;!</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>le temps est écoulé</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Le temps est écoulé&#xa0;!</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>encore 1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>encore %1 secondes</translation>
    </message>
    <message>
        <source>Time left: 1 second</source>
        <translation>Temps restant&#xa0;: 1 seconde</translation>
    </message>
    <message>
        <source>Time left: %1 seconds</source>
        <translation>Temps restant&#xa0;: %1 secondes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
</context>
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
        <translation>Enregistré pour l’instant&#xa0;!</translation>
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
