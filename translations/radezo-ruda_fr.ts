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
    <name>FactsToPractise</name>
    <message>
        <source>Timed test</source>
        <translation>Test chronométré</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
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
    <name>OverviewFiles</name>
    <message>
        <source>Class Overview %1</source>
        <translation>Vue de la classe %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>None.</source>
        <translation>Aucun.</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Vue d’ensemble de la classe</translation>
    </message>
    <message>
        <source>&lt;p&gt;Folder: %1&lt;br/&gt;Filter: %2&lt;br/&gt;Dates: %3 to %4&lt;br/&gt;Printed: %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dossier&#xa0;: %1&lt;br/&gt;Filtre&#xa0;: %2&lt;br/&gt;Dates&#xa0;: du %3 au %4&lt;br/&gt;Imprimé le&#xa0;: %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 au fil du temps</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Calculs à revoir</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Justes mais lents</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Tous les résultats</translation>
    </message>
</context>
<context>
    <name>OverviewTable</name>
    <message>
        <source>Sort: click a heading, or Ctrl+Up / Ctrl+Down</source>
        <translation>Trier&#xa0;: cliquez sur un titre, ou Ctrl+Haut / Ctrl+Bas</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Trié par %1, croissant</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Trié par %1, décroissant</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Not practised &amp;since</source>
        <translation>Pas entraîné d&amp;epuis</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Save As P&amp;DF</source>
        <translation>Enregistrer en &amp;PDF</translation>
    </message>
    <message>
        <source>Save As &amp;CSV</source>
        <translation>Enregistrer en C&amp;SV</translation>
    </message>
    <message>
        <source>Pupil Pa&amp;ge</source>
        <translation>Fic&amp;he élève</translation>
    </message>
    <message>
        <source>E&amp;very Pupil&apos;s Page</source>
        <translation>&amp;Fiches de tous les élèves</translation>
    </message>
    <message>
        <source>&amp;Whole Class Page</source>
        <translation>Fiche co&amp;mplète de la classe</translation>
    </message>
    <message>
        <source>Class Overview - %1</source>
        <translation>Vue d’ensemble de la classe – %1</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Calculs à revoir</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Justes mais lents</translation>
    </message>
    <message>
        <source>Review facts the class gets wrong most</source>
        <translation>Calculs de révision que la classe rate le plus</translation>
    </message>
    <message>
        <source>Timed-test facts the class gets wrong most</source>
        <translation>Calculs des tests chronométrés que la classe rate le plus</translation>
    </message>
    <message>
        <source>Pupils who miss the fact</source>
        <translation>Élèves qui ratent ce calcul</translation>
    </message>
    <message>
        <source>Every operation</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>Show one pupil alone</source>
        <translation>Afficher un seul élève</translation>
    </message>
    <message>
        <source>the whole class</source>
        <translation>toute la classe</translation>
    </message>
    <message>
        <source>Letters of any name</source>
        <translation>Lettres d’un nom</translation>
    </message>
    <message>
        <source>Search: show the pupils whose names hold</source>
        <translation>Recherche&#xa0;: afficher les élèves dont le nom contient</translation>
    </message>
    <message>
        <source>any score</source>
        <translation>tout score</translation>
    </message>
    <message>
        <source>Only pupils whose latest timed test scored below</source>
        <translation>Seulement les élèves dont le dernier test chronométré est sous</translation>
    </message>
    <message>
        <source>From the date</source>
        <translation>À partir de la date</translation>
    </message>
    <message>
        <source>To the date</source>
        <translation>Jusqu’à la date</translation>
    </message>
    <message>
        <source>Not practised since the date</source>
        <translation>Pas entraîné depuis la date</translation>
    </message>
    <message>
        <source>The chosen pupil&apos;s page, on one sheet, as a PDF</source>
        <translation>La fiche de l’élève choisi, sur une feuille, en PDF</translation>
    </message>
    <message>
        <source>A page for each pupil shown, one sheet each, in one PDF</source>
        <translation>Une fiche pour chaque élève affiché, une feuille chacun, dans un seul PDF</translation>
    </message>
    <message>
        <source>A line for each pupil shown and the class&apos;s most-missed facts, as a PDF</source>
        <translation>Une ligne par élève affiché et les calculs les plus ratés de la classe, en PDF</translation>
    </message>
    <message>
        <source>Pupi&amp;l:</source>
        <translation>É&amp;lève&#xa0;:</translation>
    </message>
    <message>
        <source>Search &amp;names:</source>
        <translation>Chercher un &amp;nom&#xa0;:</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <source>Latest test &amp;below:</source>
        <translation>Dernier test so&amp;us&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Facts to practise&lt;/b&gt;: each pupil&apos;s review facts, then their timed-test facts, most often wrong first, among facts answered %1 times or more in reviews or in timed tests</source>
        <translation>&lt;b&gt;Calculs à revoir&lt;/b&gt;&#xa0;: pour chaque élève, les calculs de révision puis ceux des tests chronométrés, les plus souvent faux d’abord, parmi les calculs faits %1 fois ou plus en révision ou en test chronométré</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right but slow&lt;/b&gt;: answered right, but taking twice the pupil&apos;s usual time or more (and at least %1 seconds)</source>
        <translation>&lt;b&gt;Justes mais lents&lt;/b&gt;&#xa0;: réponse juste, mais en deux fois plus de temps que d’habitude ou plus (et au moins %1 secondes)</translation>
    </message>
    <message>
        <source>P&amp;upils</source>
        <translation>Élè&amp;ves</translation>
    </message>
    <message>
        <source>Every &amp;result</source>
        <translation>&amp;Tous les résultats</translation>
    </message>
    <message>
        <source>&amp;Facts to practise</source>
        <translation>Calculs à &amp;revoir</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Opération&#xa0;:</translation>
    </message>
    <message>
        <source>Every pupil shown together: the larger share of wrong answers first, among facts the class answered %1 times or more</source>
        <translation>Tous les élèves affichés ensemble&#xa0;: la plus grande part de réponses fausses d’abord, parmi les calculs faits %1 fois ou plus par la classe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review facts&lt;/b&gt; the class gets wrong most</source>
        <translation>&lt;b&gt;Calculs de révision&lt;/b&gt; que la classe rate le plus</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timed-test facts&lt;/b&gt; the class gets wrong most (asked at every timed test, so counted apart)</source>
        <translation>&lt;b&gt;Calculs des tests chronométrés&lt;/b&gt; que la classe rate le plus (posés à chaque test, donc comptés à part)</translation>
    </message>
    <message>
        <source>Cl&amp;ass&apos;s facts</source>
        <translation>&amp;Calculs de la classe</translation>
    </message>
    <message>
        <source>In a table: Enter opens the line · Ctrl+Up / Ctrl+Down sorts by the current column · Tab moves on</source>
        <translation>Dans un tableau&#xa0;: Entrée ouvre la ligne · Ctrl+Haut / Ctrl+Bas trie selon la colonne actuelle · Tab passe à la suite</translation>
    </message>
    <message>
        <source>Reading %L1 of %L2 files…</source>
        <translation>Lecture de %L1 fichiers sur %L2…</translation>
    </message>
    <message>
        <source>Reading… %L1 files read</source>
        <translation>Lecture… %L1 fichiers lus</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>%1 results in %2</source>
        <translation>%1 résultats dans %2</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>%1 fichiers n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Asked in</source>
        <translation>Posé en</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Part d’erreurs</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Median seconds</source>
        <translation>Secondes (médiane)</translation>
    </message>
    <message>
        <source>Pupil&apos;s usual seconds</source>
        <translation>Secondes habituelles de l’élève</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Élèves qui le ratent</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss a fact&lt;/b&gt;: choose a fact above</source>
        <translation>&lt;b&gt;Élèves qui ratent un calcul&lt;/b&gt;&#xa0;: choisissez un calcul ci-dessus</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (timed test), the larger share wrong first</source>
        <translation>&lt;b&gt;Élèves qui ratent %1&lt;/b&gt; (test chronométré), la plus grande part d’erreurs d’abord</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (review), the larger share wrong first</source>
        <translation>&lt;b&gt;Élèves qui ratent %1&lt;/b&gt; (révision), la plus grande part d’erreurs d’abord</translation>
    </message>
    <message>
        <source>%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow</source>
        <translation>%1. Affichés&#xa0;: %2 élèves, %3 résultats sur %4, %5 calculs à revoir, %6 justes mais lents</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 seul</translation>
    </message>
    <message>
        <source>no results of “%1” yet</source>
        <translation>pas encore de résultats de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>tous les élèves</translation>
    </message>
    <message>
        <source>pupils whose name holds “%1”</source>
        <translation>les élèves dont le nom contient «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 alone, among %2</source>
        <translation>%1 seul, parmi %2</translation>
    </message>
    <message>
        <source>, only those whose latest timed test is below %1</source>
        <translation>, seulement ceux dont le dernier test chronométré est sous %1</translation>
    </message>
    <message>
        <source>, only those not practised since %1</source>
        <translation>, seulement ceux qui ne se sont pas entraînés depuis le %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The printer did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>L’imprimante n’a pas pris la page&#xa0;: vérifiez qu’elle est allumée et prête, ou choisissez-en une autre.</translation>
    </message>
    <message>
        <source>The printer “%1” did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas pris la page&#xa0;: vérifiez qu’elle est allumée et prête, ou choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Vue d’ensemble de la classe</translation>
    </message>
    <message>
        <source>Pupil Page</source>
        <translation>Fiche élève</translation>
    </message>
    <message>
        <source>Choose a pupil in the table of pupils first.</source>
        <translation>Choisissez d’abord un élève dans le tableau des élèves.</translation>
    </message>
    <message>
        <source>Save Pupil Page</source>
        <translation>Enregistrer la fiche élève</translation>
    </message>
    <message>
        <source>Save Every Pupil&apos;s Page</source>
        <translation>Enregistrer les fiches de tous les élèves</translation>
    </message>
    <message>
        <source>Save Class Page</source>
        <translation>Enregistrer la fiche de la classe</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>The class overview was saved as %1 in the file:
%2</source>
        <translation>La vue de la classe a été enregistrée en %1 dans le fichier&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Pas enregistré</translation>
    </message>
    <message>
        <source>The class overview could not be printed.
%1</source>
        <translation>La vue de la classe n’a pas pu être imprimée.
%1</translation>
    </message>
    <message>
        <source>The class overview could not be saved as %1.
%2</source>
        <translation>La vue de la classe n’a pas pu être enregistrée en %1.
%2</translation>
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
    <name>PrintedPages</name>
    <message>
        <source>Results from %1 to %2</source>
        <translation>Résultats du %1 au %2</translation>
    </message>
    <message>
        <source>printed %1</source>
        <translation>imprimé le %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 élèves</translation>
    </message>
    <message>
        <source>Pupil page</source>
        <translation>Fiche élève</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Sessions: %1 (%2 timed tests, %3 review levels) · last practised: %4</source>
        <translation>Séances&#xa0;: %1 (%2 tests chronométrés, %3 niveaux de révision) · dernier entraînement&#xa0;: %4</translation>
    </message>
    <message>
        <source>Timed tests: none in this period</source>
        <translation>Tests chronométrés&#xa0;: aucun sur cette période</translation>
    </message>
    <message>
        <source>Timed tests: latest %1 · best %2 · trend: %3</source>
        <translation>Tests chronométrés&#xa0;: dernier %1 · meilleur %2 · tendance&#xa0;: %3</translation>
    </message>
    <message>
        <source>Levels reached in the review</source>
        <translation>Niveaux atteints en révision</translation>
    </message>
    <message>
        <source>%1: level %2</source>
        <translation>%1&#xa0;: niveau %2</translation>
    </message>
    <message>
        <source>%1: not yet</source>
        <translation>%1&#xa0;: pas encore</translation>
    </message>
    <message>
        <source>Facts to practise first</source>
        <translation>Calculs à revoir en premier</translation>
    </message>
    <message>
        <source>Most often wrong first, of facts answered %1 times or more; right but slow: taking twice the usual time or more</source>
        <translation>Les plus souvent faux d’abord (faits %1 fois ou plus)&#xa0;; justes mais lents&#xa0;: deux fois le temps habituel</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Part d’erreurs</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Lents</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Median s</source>
        <translation>Médiane s</translation>
    </message>
    <message>
        <source>Usual s</source>
        <translation>Habituel s</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Aucun.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 autres</translation>
    </message>
    <message>
        <source>Class overview of %1</source>
        <translation>Vue de la classe de %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Meilleur test</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Dernier entraînement</translation>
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
        <source>Latest</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Add.</source>
        <translation>Add.</translation>
    </message>
    <message>
        <source>Sub.</source>
        <translation>Soustr.</translation>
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
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Class page</source>
        <translation>Fiche de la classe</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in timed tests</source>
        <translation>Calculs que la classe rate le plus aux tests chronométrés</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in review levels</source>
        <translation>Calculs que la classe rate le plus en révision</translation>
    </message>
    <message>
        <source>None answered wrong %1 times or more.</source>
        <translation>Aucun calcul fait %1 fois ou plus n’a été raté.</translation>
    </message>
    <message>
        <source>Wrong of answers</source>
        <translation>Faux sur réponses</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Élèves qui le ratent</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 – pupil page %2.pdf</source>
        <translation>%1 – fiche élève %2.pdf</translation>
    </message>
    <message>
        <source>Pupil pages %1.pdf</source>
        <translation>Fiches élèves %1.pdf</translation>
    </message>
    <message>
        <source>Class page %1.pdf</source>
        <translation>Fiche de la classe %1.pdf</translation>
    </message>
    <message>
        <source>Pupil pages</source>
        <translation>Fiches élèves</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
</context>
<context>
    <name>PrintedToFileNotice</name>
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
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the program folder.</source>
        <translation>Pas d’imprimante : la page a été enregistrée en PDF dans le dossier du programme.</translation>
    </message>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the folder named below.</source>
        <translation>Pas d’imprimante : la page a été enregistrée en PDF dans le dossier ci-dessous.</translation>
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
        <source>Trend: the mean of a pupil&apos;s last %1 timed tests against the %1 before (the later half against the earlier with fewer tests); rising or falling by a point or more</source>
        <translation>Tendance&#xa0;: la moyenne des %1 derniers tests chronométrés d’un élève comparée aux %1 précédents (avec moins de tests, la seconde moitié comparée à la première)&#xa0;; en hausse ou en baisse d’un point ou plus</translation>
    </message>
    <message>
        <source>↑ rising</source>
        <translation>↑ en hausse</translation>
    </message>
    <message>
        <source>→ steady</source>
        <translation>→ stable</translation>
    </message>
    <message>
        <source>↓ falling</source>
        <translation>↓ en baisse</translation>
    </message>
    <message>
        <source>rising: the latest tests are better than the ones before</source>
        <translation>en hausse&#xa0;: les derniers tests sont meilleurs que les précédents</translation>
    </message>
    <message>
        <source>steady: the latest tests are about as good as the ones before</source>
        <translation>stable&#xa0;: les derniers tests sont à peu près aussi bons que les précédents</translation>
    </message>
    <message>
        <source>falling: the latest tests are lower than the ones before</source>
        <translation>en baisse&#xa0;: les derniers tests sont moins bons que les précédents</translation>
    </message>
    <message>
        <source>only one timed test or none</source>
        <translation>un seul test chronométré ou aucun</translation>
    </message>
</context>
<context>
    <name>PupilsModel</name>
    <message>
        <source>no timed test</source>
        <translation>aucun test chronométré</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1, not practised since %2</source>
        <translation>%1, pas entraîné depuis le %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>pas de révision</translation>
    </message>
    <message>
        <source>Not practised since %1</source>
        <translation>Pas entraîné depuis le %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Meilleur test</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>Addition level</source>
        <translation>Niveau addition</translation>
    </message>
    <message>
        <source>Subtraction level</source>
        <translation>Niveau soustraction</translation>
    </message>
    <message>
        <source>Multiplication level</source>
        <translation>Niveau multiplication</translation>
    </message>
    <message>
        <source>Division level</source>
        <translation>Niveau division</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Dernier entraînement</translation>
    </message>
</context>
<context>
    <name>QuestionsDialog</name>
    <message>
        <source>%1 - %2 %3: %4</source>
        <translation>%1 – %2 %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>no permission to list it</source>
        <translation>pas le droit d’en lister le contenu</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>supprimé pendant la lecture du dossier</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>un lien qui tourne en boucle</translation>
    </message>
    <message>
        <source>a link to a file that is not there</source>
        <translation>un lien vers un fichier absent</translation>
    </message>
    <message>
        <source>a link to a folder, not a file</source>
        <translation>un lien vers un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>un lien vers autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>un tube ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Le dossier %1 ne peut pas être lu&#xa0;: %2.</translation>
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
    <name>ResultsModel</name>
    <message>
        <source>Timed test</source>
        <translation>Test chronométré</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>ResultsReader</name>
    <message>
        <source>a timed test has %1 lines, this file %2</source>
        <translation>un test chronométré a %1 lignes, ce fichier %2</translation>
    </message>
    <message>
        <source>line 1 names no pupil and date</source>
        <translation>la ligne 1 ne donne ni élève ni date</translation>
    </message>
    <message>
        <source>line 2 gives no time</source>
        <translation>la ligne 2 ne donne pas d’heure</translation>
    </message>
    <message>
        <source>line 3 gives no time to complete</source>
        <translation>la ligne 3 ne donne pas de durée</translation>
    </message>
    <message>
        <source>line 4 gives no score out of %1</source>
        <translation>la ligne 4 ne donne pas de score sur %1</translation>
    </message>
    <message>
        <source>the table&apos;s heading is missing</source>
        <translation>le titre du tableau manque</translation>
    </message>
    <message>
        <source>row %1 cannot be read</source>
        <translation>la ligne %1 du tableau est illisible</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est coupé</translation>
    </message>
    <message>
        <source>no time line</source>
        <translation>pas de ligne d’heure</translation>
    </message>
    <message>
        <source>no facts line</source>
        <translation>pas de ligne des opérations</translation>
    </message>
    <message>
        <source>the facts line names %1</source>
        <translation>la ligne des opérations indique %1</translation>
    </message>
    <message>
        <source>the facts line names no operation</source>
        <translation>la ligne des opérations n’en indique aucune</translation>
    </message>
    <message>
        <source>line 4 gives no time to complete</source>
        <translation>la ligne 4 ne donne pas de durée</translation>
    </message>
    <message>
        <source>line 5 gives no score</source>
        <translation>la ligne 5 ne donne pas de score</translation>
    </message>
    <message>
        <source>%1 rows for %2 questions: the file is cut short or run on</source>
        <translation>%1 lignes pour %2 questions&#xa0;: le fichier est coupé ou trop long</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>supprimé pendant la lecture du dossier</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>un lien qui tourne en boucle</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>impossible à ouvrir (%1)</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>un tube ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>pas du texte</translation>
    </message>
    <message>
        <source>the last line is not ended: the file is cut short</source>
        <translation>la dernière ligne n’est pas terminée&#xa0;: le fichier est coupé</translation>
    </message>
    <message>
        <source>its lines are ended in two ways</source>
        <translation>ses lignes se terminent de deux façons</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>pas un fichier de résultats</translation>
    </message>
    <message>
        <source>too large for a results file</source>
        <translation>trop gros pour un fichier de résultats</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>impossible à lire (%1)</translation>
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
    <name>ScoreChart</name>
    <message>
        <source>Results over time</source>
        <translation>Résultats au fil du temps</translation>
    </message>
    <message>
        <source>Choose a pupil to see their results over time</source>
        <translation>Choisissez un élève pour voir ses résultats au fil du temps</translation>
    </message>
    <message>
        <source>%1: right answers over time</source>
        <translation>%1&#xa0;: bonnes réponses au fil du temps</translation>
    </message>
    <message>
        <source>Timed test</source>
        <translation>Test chronométré</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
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
        <source>program folder.</source>
        <translation>du programme.</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_folder_background</name>
    <message>
        <source>Saved As A File</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>No printer was found, so the page</source>
        <translation>Pas d’imprimante : la page a été</translation>
    </message>
    <message>
        <source>was saved as a PDF file in the</source>
        <translation>enregistrée en PDF dans le dossier</translation>
    </message>
    <message>
        <source>folder named below.</source>
        <translation>ci-dessous.</translation>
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
