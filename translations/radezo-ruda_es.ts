<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About. This program is meant to help pupils learn mathematics. It is based on curriculum outcomes and does not replace learning in the classroom. %1 is not responsible for any use of this program.</source>
        <translation>Acerca de. Este programa ayuda a los alumnos a aprender matemáticas. Se basa en los objetivos del currículo y no sustituye el aprendizaje en el aula. %1 no se hace responsable del uso de este programa.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Visit us online! %1</source>
        <translation>¡Visita nuestra web! %1</translation>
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
        <translation>%1: %2 de %3 correctas, en %4 segundos.</translation>
    </message>
</context>
<context>
    <name>ClassroomOptions</name>
    <message>
        <source>Settings file: %1%2</source>
        <translation>Archivo de ajustes: %1%2</translation>
    </message>
    <message>
        <source> (there is none)</source>
        <translation> (no existe)</translation>
    </message>
    <message>
        <source> (read as %1)</source>
        <translation> (leído como %1)</translation>
    </message>
    <message>
        <source>(none: the program&apos;s folder, or ~/Documents/Radezo Ruda for an installed program)</source>
        <translation>(ninguna: la carpeta del programa, o ~/Documents/Radezo Ruda para un programa instalado)</translation>
    </message>
    <message>
        <source>(none: the desktop&apos;s, %1)</source>
        <translation>(ninguno: el del escritorio, %1)</translation>
    </message>
    <message>
        <source>Mistakes: none</source>
        <translation>Errores: ninguno</translation>
    </message>
    <message>
        <source>Mistakes:</source>
        <translation>Errores:</translation>
    </message>
    <message>
        <source>Mental arithmetic drills for pupils: a 60-second timed test and a facts review.</source>
        <translation>Práctica de cálculo mental para alumnos: una prueba con tiempo de 60 segundos y un repaso de operaciones.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostrar la versión del programa.</translation>
    </message>
    <message>
        <source>Play no sound cues.</source>
        <translation>No reproducir sonidos.</translation>
    </message>
    <message>
        <source>Play the sound cues (the default).</source>
        <translation>Reproducir los sonidos (predeterminado).</translation>
    </message>
    <message>
        <source>Show every window scaled up to fill the screen.</source>
        <translation>Ampliar cada ventana hasta llenar la pantalla.</translation>
    </message>
    <message>
        <source>Show windows at their own size (the default).</source>
        <translation>Mostrar las ventanas a su tamaño (predeterminado).</translation>
    </message>
    <message>
        <source>Save results into FOLDER (created when missing).</source>
        <translation>Guardar los resultados en FOLDER (se crea si falta).</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, fr, es …; en for English) instead of the desktop&apos;s.</source>
        <translation>Mostrar las palabras en el idioma CODE (de, fr, es …; en para inglés) en lugar del del escritorio.</translation>
    </message>
    <message>
        <source>Open the class overview of FOLDER (default: the results folder and ~/Documents/Radezo Ruda, where results go when it cannot be written).</source>
        <translation>Abrir la vista de la clase de FOLDER (predeterminado: la carpeta de resultados y ~/Documents/Radezo Ruda, adonde van los resultados cuando no se puede escribir en ella).</translation>
    </message>
    <message>
        <source>With --overview: write its table as CSV to standard output.</source>
        <translation>Con --overview: escribir su tabla como CSV en la salida estándar.</translation>
    </message>
    <message>
        <source>With --overview: write each pupil&apos;s page, one sheet each, into the PDF file FILE.</source>
        <translation>Con --overview: escribir la página de cada alumno, una hoja cada una, en el archivo PDF FILE.</translation>
    </message>
    <message>
        <source>With --pupil-pages: only the page of the pupil named NAME (letter case and accents aside).</source>
        <translation>Con --pupil-pages: solo la página del alumno llamado NAME (sin distinguir mayúsculas ni acentos).</translation>
    </message>
    <message>
        <source>With --overview: write the class page (a line per pupil) into the PDF file FILE.</source>
        <translation>Con --overview: escribir la página de la clase (una línea por alumno) en el archivo PDF FILE.</translation>
    </message>
    <message>
        <source>Print the settings in force, where each comes from, and every mistake in them.</source>
        <translation>Mostrar los ajustes en vigor, de dónde viene cada uno y cada error.</translation>
    </message>
    <message>
        <source>With --overview: the folder to read.</source>
        <translation>Con --overview: la carpeta que se lee.</translation>
    </message>
    <message>
        <source>A school sets the same switches for every user in the file
%1, for example:</source>
        <translation>Un colegio fija las mismas opciones para todos los usuarios en el archivo
%1, por ejemplo:</translation>
    </message>
    <message>
        <source>An option given here wins over the file, unless the file says locked=true.
A mistake in the file is reported and that setting keeps its default;
--check-settings lists them all.</source>
        <translation>Una opción dada aquí prevalece sobre el archivo, salvo que el archivo diga locked=true.
Un error en el archivo se avisa y ese ajuste conserva su valor predeterminado;
--check-settings los muestra todos.</translation>
    </message>
</context>
<context>
    <name>ConfirmQuitNotice</name>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>the test language</source>
        <translation>el idioma de prueba</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>English: no catalogue for %1</source>
        <translation>inglés: no hay catálogo para %1</translation>
    </message>
</context>
<context>
    <name>LevelOfferWindow</name>
    <message>
        <source>What Would You Like To Do?</source>
        <translation>¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>Stay At This Level</source>
        <translation>Seguir en este nivel</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>You are at Level %1.</source>
        <translation>Estás en el nivel %1.</translation>
    </message>
    <message>
        <source>%1 is Level %2.</source>
        <translation>%1 es el nivel %2.</translation>
    </message>
    <message>
        <source>%1, Level %2</source>
        <translation>%1, nivel %2</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try a more challenging level? What would you like to do?</source>
        <translation>¡Hola! ¿Quieres probar un nivel más difícil? ¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>Go To Next Level</source>
        <translation>Ir al nivel siguiente</translation>
    </message>
    <message>
        <source>Hi There! Would you like to try an easier level? What would you like to do?</source>
        <translation>¡Hola! ¿Quieres probar un nivel más fácil? ¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>Go To Easier Level</source>
        <translation>Ir al nivel más fácil</translation>
    </message>
</context>
<context>
    <name>LevelReportWindow</name>
    <message>
        <source>Here are your results</source>
        <translation>Aquí tienes tus resultados</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimir resultados</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Correctas:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>¿Correcta o incorrecta?</translation>
    </message>
    <message>
        <source>Time To Answer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecta</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Start %1 Practice Assessment</source>
        <translation>Empezar la prueba de práctica %1</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Practica el cálculo mental</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The timed test</source>
        <translation>La prueba con tiempo</translation>
    </message>
    <message>
        <source>The facts review</source>
        <translation>El repaso de operaciones</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca del programa</translation>
    </message>
</context>
<context>
    <name>NoNameNotice</name>
    <message>
        <source>No Name Entered</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Whoops? No name was entered. What would you like to do?</source>
        <translation>¿Uy? No has escrito tu nombre. ¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Volver y escribir un nombre</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Results Saved</source>
        <translation>Resultados guardados</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the program folder. Please press OK to continue.</source>
        <translation>¡Guardado! Tus resultados se han guardado en la carpeta del programa. Pulsa OK para continuar.</translation>
    </message>
    <message>
        <source>Save Complete! Your results have been saved to the folder named below. Please press OK to continue.</source>
        <translation>¡Guardado! Tus resultados se han guardado en la carpeta de abajo. Pulsa OK para continuar.</translation>
    </message>
    <message>
        <source>Saved For Now! The school&apos;s folder could not be reached. Your results are kept on this computer and will be sent to the folder named below. Please press OK to continue.</source>
        <translation>¡Guardado por ahora! No se pudo llegar a la carpeta del colegio. Tus resultados se quedan en este ordenador y se enviarán a la carpeta de abajo. Pulsa OK para continuar.</translation>
    </message>
    <message>
        <source>Results Not Saved</source>
        <translation>Resultados sin guardar</translation>
    </message>
    <message>
        <source>Not Saved. Sorry! Your results could not be saved. Please tell your teacher.</source>
        <translation>Sin guardar. ¡Vaya! No se han guardado tus resultados. Avisa a tu maestro o maestra.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Sin imprimir</translation>
    </message>
    <message>
        <source>Not Printed. Sorry! The page could not be printed. Please tell your teacher.</source>
        <translation>Sin imprimir. ¡Vaya! No se ha podido imprimir. Avisa a tu maestro o maestra.</translation>
    </message>
    <message>
        <source>Please Choose The Math Facts</source>
        <translation>Elige las operaciones</translation>
    </message>
    <message>
        <source>Uh Oh! It looks like you forgot to choose the math facts you want to work on. Press OK to go back and choose.</source>
        <translation>¡Vaya! Parece que se te ha olvidado elegir las operaciones que quieres practicar. Pulsa OK para volver y elegirlas.</translation>
    </message>
    <message>
        <source>Whoops</source>
        <translation>Uy</translation>
    </message>
    <message>
        <source>Whoops! Some of the questions are still unanswered. There is still time to answer them!</source>
        <translation>¡Uy! Algunas preguntas están todavía sin responder. ¡Todavía tienes tiempo para responderlas!</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Missing: %1
A technician makes it, mode %2.</source>
        <translation>Falta: %1
Un técnico la crea, modo %2.</translation>
    </message>
</context>
<context>
    <name>PlaceValuePad</name>
    <message>
        <source>Hundreds, Tens, Ones</source>
        <translation>Centenas, decenas, unidades</translation>
    </message>
    <message>
        <source>Tens, Ones</source>
        <translation>Decenas, unidades</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>%1 hundreds</source>
        <translation>%1 centenas</translation>
    </message>
    <message>
        <source>%1 tens</source>
        <translation>%1 decenas</translation>
    </message>
    <message>
        <source>%1 ones</source>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <source>Hundreds</source>
        <translation>Centenas</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Decenas</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacío</translation>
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
        <translation>Repaso %1</translation>
    </message>
    <message>
        <source>Target: click for a question</source>
        <translation>Diana: haz clic para una pregunta</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top middle</source>
        <translation>arriba en el centro</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Número de respuestas correctas</translation>
    </message>
    <message>
        <source>Out of </source>
        <translation>de </translation>
    </message>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Número de respuestas incorrectas</translation>
    </message>
    <message>
        <source>Time In Seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Click in your answer in the box below.</source>
        <translation>Marca tu respuesta abajo.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Erase Answer</source>
        <translation>Borrar respuesta</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar respuesta</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>PrintedToFileNotice</name>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the results folder.</source>
        <translation>No hay impresora: la página se ha guardado como PDF en la carpeta de resultados.</translation>
    </message>
    <message>
        <source>Saved As A File</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File: %1.</source>
        <translation>Archivo: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsFolderCheck</name>
    <message>
        <source>its owner</source>
        <translation>su dueño</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>su grupo</translation>
    </message>
    <message>
        <source>everyone</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>owner %1, group %2, mode %3; may be written by %4</source>
        <translation>dueño %1, grupo %2, modo %3; pueden escribir en ella: %4</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nadie</translation>
    </message>
    <message>
        <source>problem: %1</source>
        <translation>problema: %1</translation>
    </message>
    <message>
        <source>Results folder: %1</source>
        <translation>Carpeta de resultados: %1</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it is on a system file system (/proc, /sys), where no file can be saved</source>
        <translation>está en un sistema de archivos del sistema (/proc, /sys), donde no se puede guardar ningún archivo</translation>
    </message>
    <message>
        <source>there, a folder: %1</source>
        <translation>existe, una carpeta: %1</translation>
    </message>
    <message>
        <source>%1 may save into it</source>
        <translation>%1 puede guardar en ella</translation>
    </message>
    <message>
        <source>%1 may not save into it</source>
        <translation>%1 no puede guardar en ella</translation>
    </message>
    <message>
        <source>it cannot be reached: %1</source>
        <translation>no se puede llegar a ella: %1</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it and the folders above it (mode 0750, that user&apos;s)</source>
        <translation>todavía no existe: el primer guardado de un usuario la crea con las carpetas de encima (modo 0750, de ese usuario)</translation>
    </message>
    <message>
        <source>it is not there, and neither is the folder above it, %1: a technician makes that one (mode %2, group the teachers&apos;), since each pupil&apos;s first save makes only their own folder in it; until then results wait on each computer</source>
        <translation>no existe, ni tampoco la carpeta de encima, %1: un técnico crea esa (modo %2, grupo de los docentes), porque el primer guardado de cada alumno solo crea su propia carpeta dentro; hasta entonces los resultados esperan en cada ordenador</translation>
    </message>
    <message>
        <source>not there yet: a user&apos;s first save makes it (mode 0750) in %1: %2</source>
        <translation>todavía no existe: el primer guardado de un usuario la crea (modo 0750) en %1: %2</translation>
    </message>
    <message>
        <source>%1 may make it</source>
        <translation>%1 puede crearla</translation>
    </message>
    <message>
        <source>%1 may not make it</source>
        <translation>%1 no puede crearla</translation>
    </message>
    <message>
        <source>Results waiting on this computer for a school&apos;s folder (%1&apos;s, in %2): %3</source>
        <translation>Resultados que esperan en este ordenador una carpeta del colegio (de %1, en %2): %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
</context>
<context>
    <name>ReviewSetupWindow</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Paso 1: Elige qué quieres repasar</translation>
    </message>
    <message>
        <source>Step 2: Enter your name, or play as a class</source>
        <translation>Paso 2: Escribe tu nombre o juega con la clase</translation>
    </message>
    <message>
        <source>Step 3: Choose your level. 1 is easiest, 5 is difficult</source>
        <translation>Paso 3: Elige tu nivel. 1 es el más fácil, 5 es difícil</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>All Facts</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Welcome To %1 Review</source>
        <translation>Bienvenido al repaso %1</translation>
    </message>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Practica el cálculo mental</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Erase Name</source>
        <translation>Borrar nombre</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>TimedTestIntro</name>
    <message>
        <source>Welcome To The Grade 5 Practice Assessment - %1</source>
        <translation>Bienvenido a la prueba de práctica de 5.º – %1</translation>
    </message>
    <message>
        <source>How This Test Works</source>
        <translation>Así funciona la prueba</translation>
    </message>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions.</source>
        <translation>Así funciona la prueba: - Tendrás 15 preguntas.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions.</source>
        <translation>Así funciona la prueba: - Tendrás 15 preguntas. - Solo tendrás 1 minuto (60 segundos) para responder a TODAS las preguntas.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided.</source>
        <translation>Así funciona la prueba: - Tendrás 15 preguntas. - Solo tendrás 1 minuto (60 segundos) para responder a TODAS las preguntas. - Escribe cada respuesta en la casilla / en la línea.</translation>
    </message>
    <message>
        <source>How This Test Works: - You will be given 15 questions. - You will only have 1 minute (60 seconds) to answer ALL of the questions. - Please answer each question in the box / line provided. Hint: Please answer the questions you can do easily first.</source>
        <translation>Así funciona la prueba: - Tendrás 15 preguntas. - Solo tendrás 1 minuto (60 segundos) para responder a TODAS las preguntas. - Escribe cada respuesta en la casilla / en la línea. Consejo: Responde primero las preguntas más fáciles.</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Please enter your name. OR</source>
        <translation>Escribe tu nombre, por favor. O</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Student Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar prueba</translation>
    </message>
</context>
<context>
    <name>TimedTestResultsWindow</name>
    <message>
        <source>Practice %1 Assessment Complete</source>
        <translation>Prueba de práctica %1 terminada</translation>
    </message>
    <message>
        <source>Test results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>Student Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Time To Complete:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Number Correct:</source>
        <translation>Correctas:</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Question Asked:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Your Answer:</source>
        <translation>Tu respuesta:</translation>
    </message>
    <message>
        <source>Correct Answer:</source>
        <translation>Respuesta correcta:</translation>
    </message>
    <message>
        <source>Correct Or Incorrect:</source>
        <translation>¿Correcta o incorrecta?</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimir resultados</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Student Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecta</translation>
    </message>
</context>
<context>
    <name>TimedTestWindow</name>
    <message>
        <source>%1 Test - Timed Test 60 Seconds </source>
        <translation>Prueba %1 – Prueba con tiempo, 60 segundos </translation>
    </message>
    <message>
        <source>Timed Test 60 Seconds</source>
        <translation>Prueba con tiempo, 60 segundos</translation>
    </message>
    <message>
        <source>I&apos;m Done!</source>
        <translation>¡He acabado!</translation>
    </message>
    <message>
        <source>Erase All Answers</source>
        <translation>Borrar todas las respuestas</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <source>Erase Answer %1</source>
        <translation>Borrar la respuesta %1</translation>
    </message>
    <message>
        <source>Relax and Good Luck! Test will begin in..</source>
        <translation>¡Calma y buena suerte! La prueba empieza en..</translation>
    </message>
    <message>
        <source>START</source>
        <translation>¡YA!</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>se acabó el tiempo</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>queda 1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>quedan %1 segundos</translation>
    </message>
    <message>
        <source>Time left: 1 second</source>
        <translation>Tiempo restante: 1 segundo</translation>
    </message>
    <message>
        <source>Time left: %1 seconds</source>
        <translation>Tiempo restante: %1 segundos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>notices/about_background</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>This program is meant to help pupils learn mathematics.</source>
        <translation>Este programa ayuda a los alumnos a aprender matemáticas.</translation>
    </message>
    <message>
        <source>It is based on curriculum outcomes and does not replace</source>
        <translation>Se basa en los objetivos del currículo y no sustituye</translation>
    </message>
    <message>
        <source>learning in the classroom.</source>
        <translation>el aprendizaje en el aula.</translation>
    </message>
    <message>
        <source>Brightway Learning is not responsible for any use of this program.</source>
        <translation>Brightway Learning no se hace responsable del uso de este programa.</translation>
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
        <translation>¿Seguro que</translation>
    </message>
    <message>
        <source>you want to quit?</source>
        <translation>quieres salir?</translation>
    </message>
</context>
<context>
    <name>notices/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
</context>
<context>
    <name>notices/go_back_button</name>
    <message>
        <source>Go</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>atrás</translation>
    </message>
</context>
<context>
    <name>notices/go_back_enter_name_button</name>
    <message>
        <source>Go Back And Enter A Name</source>
        <translation>Volver y escribir un nombre</translation>
    </message>
</context>
<context>
    <name>notices/no_button</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>notices/nofacts_background</name>
    <message>
        <source>Uh Oh!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>It looks like you forgot to choose</source>
        <translation>Parece que se te ha olvidado elegir</translation>
    </message>
    <message>
        <source>the math facts you want to work on.</source>
        <translation>las operaciones que quieres practicar.</translation>
    </message>
    <message>
        <source>Press OK to go back and choose.</source>
        <translation>Pulsa OK para volver y elegirlas.</translation>
    </message>
</context>
<context>
    <name>notices/noname_background</name>
    <message>
        <source>Whoops?</source>
        <translation>¿Uy?</translation>
    </message>
    <message>
        <source>No name was entered.</source>
        <translation>No has escrito tu nombre.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué quieres hacer?</translation>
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
        <translation>¡Uy!</translation>
    </message>
    <message>
        <source>Some of the questions are</source>
        <translation>Algunas preguntas están</translation>
    </message>
    <message>
        <source>still unanswered.</source>
        <translation>todavía sin responder.</translation>
    </message>
    <message>
        <source>There is still time</source>
        <translation>¡Todavía tienes tiempo</translation>
    </message>
    <message>
        <source>to answer them!</source>
        <translation>para responderlas!</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_background</name>
    <message>
        <source>Saved As A File</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>No printer was found, so the page</source>
        <translation>No hay impresora: la página se ha</translation>
    </message>
    <message>
        <source>was saved as a PDF file in the</source>
        <translation>guardado como PDF en la carpeta</translation>
    </message>
    <message>
        <source>results folder.</source>
        <translation>de resultados.</translation>
    </message>
</context>
<context>
    <name>notices/printfailed_background</name>
    <message>
        <source>Not Printed</source>
        <translation>Sin imprimir</translation>
    </message>
    <message>
        <source>Sorry! The page could not be printed.</source>
        <translation>¡Vaya! No se ha podido imprimir.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Avisa a tu maestro o maestra.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Tus resultados se han guardado</translation>
    </message>
    <message>
        <source>to the program folder.</source>
        <translation>en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Pulsa OK para continuar.</translation>
    </message>
</context>
<context>
    <name>notices/savecomplete_folder_background</name>
    <message>
        <source>Save Complete!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Your results have been saved</source>
        <translation>Tus resultados se han guardado</translation>
    </message>
    <message>
        <source>to the folder named below.</source>
        <translation>en la carpeta de abajo.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Pulsa OK para continuar.</translation>
    </message>
</context>
<context>
    <name>notices/savefailed_background</name>
    <message>
        <source>Not Saved</source>
        <translation>Sin guardar</translation>
    </message>
    <message>
        <source>Sorry! Your results could not be saved.</source>
        <translation>¡Vaya! No se han guardado tus resultados.</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Avisa a tu maestro o maestra.</translation>
    </message>
</context>
<context>
    <name>notices/savewaiting_background</name>
    <message>
        <source>Saved For Now!</source>
        <translation>¡Guardado por ahora!</translation>
    </message>
    <message>
        <source>The school&apos;s folder could not be reached.</source>
        <translation>No se pudo llegar a la carpeta del colegio.</translation>
    </message>
    <message>
        <source>Your results are kept on this computer</source>
        <translation>Tus resultados se quedan en este ordenador</translation>
    </message>
    <message>
        <source>and will be sent to the folder below.</source>
        <translation>y se enviarán a la carpeta de abajo.</translation>
    </message>
    <message>
        <source>Please press OK to continue.</source>
        <translation>Pulsa OK para continuar.</translation>
    </message>
</context>
<context>
    <name>notices/version_plate</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>notices/website_link</name>
    <message>
        <source>Visit us online!</source>
        <translation>¡Visita nuestra web!</translation>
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
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>review/back_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Centenas</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Decenas</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>review/back_ones</name>
    <message>
        <source>Ones</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>review/back_tens</name>
    <message>
        <source>Tens</source>
        <translation>Decenas</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>review/check_answer_button</name>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>respuesta</translation>
    </message>
</context>
<context>
    <name>review/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
</context>
<context>
    <name>review/correct_banner</name>
    <message>
        <source>Correct!</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>review/easier_background</name>
    <message>
        <source>Hi There!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>¿Quieres probar</translation>
    </message>
    <message>
        <source>an easier level?</source>
        <translation>un nivel más fácil?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué quieres hacer?</translation>
    </message>
</context>
<context>
    <name>review/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>respuesta</translation>
    </message>
</context>
<context>
    <name>review/erase_name_button</name>
    <message>
        <source>Erase Name</source>
        <translation>Borrar nombre</translation>
    </message>
</context>
<context>
    <name>review/facts_panel</name>
    <message>
        <source>Step 1: Choose the facts you want to review</source>
        <translation>Paso 1: Elige qué quieres repasar</translation>
    </message>
</context>
<context>
    <name>review/go_back_button</name>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>review/go_easier_button</name>
    <message>
        <source>Go To</source>
        <translation>Ir al nivel</translation>
    </message>
    <message>
        <source>Easier Level</source>
        <translation>más fácil</translation>
    </message>
</context>
<context>
    <name>review/go_harder_button</name>
    <message>
        <source>Go To</source>
        <translation>Ir al nivel</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>siguiente</translation>
    </message>
</context>
<context>
    <name>review/harder_background</name>
    <message>
        <source>Hi There!</source>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>Would you like to try</source>
        <translation>¿Quieres probar</translation>
    </message>
    <message>
        <source>a more challenging level?</source>
        <translation>un nivel más difícil?</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué quieres hacer?</translation>
    </message>
</context>
<context>
    <name>review/level_panel</name>
    <message>
        <source>Step 3: Choose your level</source>
        <translation>Paso 3: Elige tu nivel</translation>
    </message>
    <message>
        <source>1 is easiest</source>
        <translation>1 es el más fácil</translation>
    </message>
    <message>
        <source>5 is difficult</source>
        <translation>5 es difícil</translation>
    </message>
</context>
<context>
    <name>review/name_panel</name>
    <message>
        <source>Step 2: Enter your name</source>
        <translation>Paso 2: Escribe tu nombre</translation>
    </message>
    <message>
        <source>or play as a class</source>
        <translation>o juega con la clase</translation>
    </message>
</context>
<context>
    <name>review/num_correct_banner</name>
    <message>
        <source>Number of Questions Correct</source>
        <translation>Número de respuestas correctas</translation>
    </message>
</context>
<context>
    <name>review/num_incorrect_banner</name>
    <message>
        <source>Number of Questions Incorrect</source>
        <translation>Número de respuestas incorrectas</translation>
    </message>
</context>
<context>
    <name>review/op_addition</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>review/op_addition_ticked</name>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>review/op_allfacts</name>
    <message>
        <source>All Facts</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>review/op_allfacts_ticked</name>
    <message>
        <source>All Facts</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>review/op_division</name>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
</context>
<context>
    <name>review/op_division_ticked</name>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
</context>
<context>
    <name>review/op_multiplication</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
</context>
<context>
    <name>review/op_multiplication_ticked</name>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction</name>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
</context>
<context>
    <name>review/op_subtraction_ticked</name>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
</context>
<context>
    <name>review/place_hundreds</name>
    <message>
        <source>Hundreds</source>
        <translation>Centenas</translation>
    </message>
</context>
<context>
    <name>review/place_ones</name>
    <message>
        <source>Ones</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>review/place_tens</name>
    <message>
        <source>Tens</source>
        <translation>Decenas</translation>
    </message>
</context>
<context>
    <name>review/setup_background</name>
    <message>
        <source>Practise Your Mental Math Facts</source>
        <translation>Practica el cálculo mental</translation>
    </message>
</context>
<context>
    <name>review/sorry_banner</name>
    <message>
        <source>Sorry!</source>
        <translation>¡Vaya!</translation>
    </message>
</context>
<context>
    <name>review/start_button</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>review/stay_button</name>
    <message>
        <source>Stay At</source>
        <translation>Seguir en</translation>
    </message>
    <message>
        <source>This Level</source>
        <translation>este nivel</translation>
    </message>
</context>
<context>
    <name>review/time_plate</name>
    <message>
        <source>Time In Seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
</context>
<context>
    <name>shell/about_button</name>
    <message>
        <source>About This Program</source>
        <translation>Acerca del programa</translation>
    </message>
</context>
<context>
    <name>shell/exit_button</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Practica el</translation>
    </message>
    <message>
        <source>Mental Math Facts</source>
        <translation>cálculo mental</translation>
    </message>
</context>
<context>
    <name>shell/print_results_button</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>resultados</translation>
    </message>
</context>
<context>
    <name>shell/save_results_button</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>resultados</translation>
    </message>
</context>
<context>
    <name>shell/start_button</name>
    <message>
        <source>Start Radezo Ruda</source>
        <translation>Empezar Radezo Ruda</translation>
    </message>
    <message>
        <source>Practice Assessment</source>
        <translation>Prueba de práctica</translation>
    </message>
</context>
<context>
    <name>timedtest/class_play_button</name>
    <message>
        <source>Play As A Class</source>
        <translation>Jugar con la clase</translation>
    </message>
</context>
<context>
    <name>timedtest/done_button</name>
    <message>
        <source>I&apos;m</source>
        <translation>¡He</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>acabado!</translation>
    </message>
</context>
<context>
    <name>timedtest/enter_name</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_all_button</name>
    <message>
        <source>Erase All</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>todo</translation>
    </message>
</context>
<context>
    <name>timedtest/erase_answer_button</name>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>respuesta</translation>
    </message>
</context>
<context>
    <name>timedtest/get_ready</name>
    <message>
        <source>Relax and Good Luck!</source>
        <translation>¡Calma y buena suerte!</translation>
    </message>
    <message>
        <source>Test will begin in..</source>
        <translation>La prueba empieza en..</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page1</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page2</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tendrás 15 preguntas.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page3</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tendrás 15 preguntas.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Solo tendrás 1 minuto (60 segundos) para responder</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>a TODAS las preguntas.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page4</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tendrás 15 preguntas.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Solo tendrás 1 minuto (60 segundos) para responder</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>a TODAS las preguntas.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Escribe cada respuesta en la casilla /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>en la línea.</translation>
    </message>
</context>
<context>
    <name>timedtest/intro_page5</name>
    <message>
        <source>How This Test Works:</source>
        <translation>Así funciona la prueba:</translation>
    </message>
    <message>
        <source>- You will be given 15 questions.</source>
        <translation>- Tendrás 15 preguntas.</translation>
    </message>
    <message>
        <source>- You will only have 1 minute (60 seconds) to answer</source>
        <translation>- Solo tendrás 1 minuto (60 segundos) para responder</translation>
    </message>
    <message>
        <source>ALL of the questions.</source>
        <translation>a TODAS las preguntas.</translation>
    </message>
    <message>
        <source>- Please answer each question in the box /</source>
        <translation>- Escribe cada respuesta en la casilla /</translation>
    </message>
    <message>
        <source>line provided.</source>
        <translation>en la línea.</translation>
    </message>
    <message>
        <source>easily first.</source>
        <translation>más fáciles.</translation>
    </message>
    <message>
        <source>&lt;em&gt;Hint:&lt;/em&gt; Please answer the questions you can do</source>
        <translation>&lt;em&gt;Consejo:&lt;/em&gt; Responde primero las preguntas</translation>
    </message>
</context>
<context>
    <name>timedtest/next_button</name>
    <message>
        <source>Next</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>timedtest/start_banner</name>
    <message>
        <source>START</source>
        <translation>¡YA!</translation>
    </message>
</context>
<context>
    <name>timedtest/start_test_button</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>prueba</translation>
    </message>
</context>
<context>
    <name>timedtest/time60</name>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
</TS>
