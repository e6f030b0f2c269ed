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
    <name>FactsToPractise</name>
    <message>
        <source>Timed test</source>
        <translation>Prueba cronometrada</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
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
    <name>OverviewFiles</name>
    <message>
        <source>Class Overview %1</source>
        <translation>Resumen de la clase %1</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>None.</source>
        <translation>Ninguno.</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>&lt;p&gt;Folder: %1&lt;br/&gt;Filter: %2&lt;br/&gt;Dates: %3 to %4&lt;br/&gt;Printed: %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;Carpeta: %1&lt;br/&gt;Filtro: %2&lt;br/&gt;Fechas: del %3 al %4&lt;br/&gt;Impreso: %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Cálculos para repasar</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Correctos pero lentos</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Todos los resultados</translation>
    </message>
</context>
<context>
    <name>OverviewTable</name>
    <message>
        <source>Sort: click a heading, or Ctrl+Up / Ctrl+Down</source>
        <translation>Ordenar: haz clic en un título, o Ctrl+Arriba / Ctrl+Abajo</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <translation>Ordenado por %1, ascendente</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, descendente</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Not practised &amp;since</source>
        <translation>Sin practicar de&amp;sde</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Save As P&amp;DF</source>
        <translation>Guardar como &amp;PDF</translation>
    </message>
    <message>
        <source>Save As &amp;CSV</source>
        <translation>Guardar como &amp;CSV</translation>
    </message>
    <message>
        <source>Pupil Pa&amp;ge</source>
        <translation>&amp;Ficha del alumno</translation>
    </message>
    <message>
        <source>E&amp;very Pupil&apos;s Page</source>
        <translation>Fichas de cada alu&amp;mno</translation>
    </message>
    <message>
        <source>&amp;Whole Class Page</source>
        <translation>Ficha de la clase &amp;entera</translation>
    </message>
    <message>
        <source>Class Overview - %1</source>
        <translation>Resumen de la clase – %1</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Facts to practise</source>
        <translation>Cálculos para repasar</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Correctos pero lentos</translation>
    </message>
    <message>
        <source>Review facts the class gets wrong most</source>
        <translation>Cálculos de repaso que la clase falla más</translation>
    </message>
    <message>
        <source>Timed-test facts the class gets wrong most</source>
        <translation>Cálculos de las pruebas cronometradas que la clase falla más</translation>
    </message>
    <message>
        <source>Pupils who miss the fact</source>
        <translation>Alumnos que fallan el cálculo</translation>
    </message>
    <message>
        <source>Every operation</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toda la clase</translation>
    </message>
    <message>
        <source>Show one pupil alone</source>
        <translation>Mostrar un solo alumno</translation>
    </message>
    <message>
        <source>the whole class</source>
        <translation>toda la clase</translation>
    </message>
    <message>
        <source>Letters of any name</source>
        <translation>Letras de un nombre</translation>
    </message>
    <message>
        <source>Search: show the pupils whose names hold</source>
        <translation>Buscar: mostrar los alumnos cuyo nombre contiene</translation>
    </message>
    <message>
        <source>any score</source>
        <translation>cualquier puntuación</translation>
    </message>
    <message>
        <source>Only pupils whose latest timed test scored below</source>
        <translation>Solo los alumnos cuya última prueba cronometrada quedó por debajo de</translation>
    </message>
    <message>
        <source>From the date</source>
        <translation>Desde la fecha</translation>
    </message>
    <message>
        <source>To the date</source>
        <translation>Hasta la fecha</translation>
    </message>
    <message>
        <source>Not practised since the date</source>
        <translation>Sin practicar desde la fecha</translation>
    </message>
    <message>
        <source>The chosen pupil&apos;s page, on one sheet, as a PDF</source>
        <translation>La ficha del alumno elegido, en una hoja, como PDF</translation>
    </message>
    <message>
        <source>A page for each pupil shown, one sheet each, in one PDF</source>
        <translation>Una ficha por cada alumno mostrado, una hoja cada uno, en un solo PDF</translation>
    </message>
    <message>
        <source>A line for each pupil shown and the class&apos;s most-missed facts, as a PDF</source>
        <translation>Una línea por cada alumno mostrado y los cálculos que la clase más falla, como PDF</translation>
    </message>
    <message>
        <source>Pupi&amp;l:</source>
        <translation>&amp;Alumno:</translation>
    </message>
    <message>
        <source>Search &amp;names:</source>
        <translation>Buscar &amp;nombres:</translation>
    </message>
    <message>
        <source>Fr&amp;om:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Latest test &amp;below:</source>
        <translation>Última prueba por de&amp;bajo de:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Facts to practise&lt;/b&gt;: each pupil&apos;s review facts, then their timed-test facts, most often wrong first, among facts answered %1 times or more in reviews or in timed tests</source>
        <translation>&lt;b&gt;Cálculos para repasar&lt;/b&gt;: de cada alumno, primero los cálculos de repaso y luego los de las pruebas cronometradas, los más fallados primero, entre los cálculos respondidos %1 veces o más en repasos o en pruebas cronometradas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Right but slow&lt;/b&gt;: answered right, but taking twice the pupil&apos;s usual time or more (and at least %1 seconds)</source>
        <translation>&lt;b&gt;Correctos pero lentos&lt;/b&gt;: respuesta correcta, pero con el doble de tiempo de lo habitual o más (y al menos %1 segundos)</translation>
    </message>
    <message>
        <source>P&amp;upils</source>
        <translation>Al&amp;umnos</translation>
    </message>
    <message>
        <source>Every &amp;result</source>
        <translation>&amp;Todos los resultados</translation>
    </message>
    <message>
        <source>&amp;Facts to practise</source>
        <translation>Cálculos para &amp;repasar</translation>
    </message>
    <message>
        <source>Op&amp;eration:</source>
        <translation>&amp;Operación:</translation>
    </message>
    <message>
        <source>Every pupil shown together: the larger share of wrong answers first, among facts the class answered %1 times or more</source>
        <translation>Todos los alumnos mostrados juntos: la mayor proporción de fallos primero, entre los cálculos que la clase respondió %1 veces o más</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review facts&lt;/b&gt; the class gets wrong most</source>
        <translation>&lt;b&gt;Cálculos de repaso&lt;/b&gt; que la clase falla más</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timed-test facts&lt;/b&gt; the class gets wrong most (asked at every timed test, so counted apart)</source>
        <translation>&lt;b&gt;Cálculos de las pruebas cronometradas&lt;/b&gt; que la clase falla más (salen en cada prueba, por eso se cuentan aparte)</translation>
    </message>
    <message>
        <source>Cl&amp;ass&apos;s facts</source>
        <translation>Cálculos de &amp;la clase</translation>
    </message>
    <message>
        <source>In a table: Enter opens the line · Ctrl+Up / Ctrl+Down sorts by the current column · Tab moves on</source>
        <translation>En una tabla: Intro abre la línea · Ctrl+Arriba / Ctrl+Abajo ordena por la columna actual · Tab pasa al siguiente</translation>
    </message>
    <message>
        <source>Reading %L1 of %L2 files…</source>
        <translation>Leyendo %L1 de %L2 archivos…</translation>
    </message>
    <message>
        <source>Reading… %L1 files read</source>
        <translation>Leyendo… %L1 archivos leídos</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>%1 results in %2</source>
        <translation>%1 resultados en %2</translation>
    </message>
    <message>
        <source>%1 files could not be read</source>
        <translation>%1 archivos no se pudieron leer</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Asked in</source>
        <translation>Salió en</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Proporción de fallos</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Median seconds</source>
        <translation>Segundos (mediana)</translation>
    </message>
    <message>
        <source>Pupil&apos;s usual seconds</source>
        <translation>Segundos habituales del alumno</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Alumnos que lo fallan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss a fact&lt;/b&gt;: choose a fact above</source>
        <translation>&lt;b&gt;Alumnos que fallan un cálculo&lt;/b&gt;: elige un cálculo arriba</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (timed test), the larger share wrong first</source>
        <translation>&lt;b&gt;Alumnos que fallan %1&lt;/b&gt; (prueba cronometrada), la mayor proporción de fallos primero</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pupils who miss %1&lt;/b&gt; (review), the larger share wrong first</source>
        <translation>&lt;b&gt;Alumnos que fallan %1&lt;/b&gt; (repaso), la mayor proporción de fallos primero</translation>
    </message>
    <message>
        <source>%1. Shown: %2 pupils, %3 of %4 results, %5 facts to practise, %6 right but slow</source>
        <translation>%1. Se muestran: %2 alumnos, %3 de %4 resultados, %5 cálculos para repasar, %6 correctos pero lentos</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>no results of “%1” yet</source>
        <translation>todavía no hay resultados de «%1»</translation>
    </message>
    <message>
        <source>every pupil</source>
        <translation>todos los alumnos</translation>
    </message>
    <message>
        <source>pupils whose name holds “%1”</source>
        <translation>alumnos cuyo nombre contiene «%1»</translation>
    </message>
    <message>
        <source>%1 alone, among %2</source>
        <translation>solo %1, entre %2</translation>
    </message>
    <message>
        <source>, only those whose latest timed test is below %1</source>
        <translation>, solo aquellos cuya última prueba cronometrada está por debajo de %1</translation>
    </message>
    <message>
        <source>, only those not practised since %1</source>
        <translation>, solo aquellos que no han practicado desde el %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The printer did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>La impresora no aceptó la página: comprueba que está encendida y lista, o elige otra.</translation>
    </message>
    <message>
        <source>The printer “%1” did not take the page: check that it is switched on and ready, or choose another.</source>
        <translation>La impresora «%1» no aceptó la página: comprueba que está encendida y lista, o elige otra.</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Class Overview</source>
        <translation>Resumen de la clase</translation>
    </message>
    <message>
        <source>Pupil Page</source>
        <translation>Ficha del alumno</translation>
    </message>
    <message>
        <source>Choose a pupil in the table of pupils first.</source>
        <translation>Elige primero un alumno en la tabla de alumnos.</translation>
    </message>
    <message>
        <source>Save Pupil Page</source>
        <translation>Guardar la ficha del alumno</translation>
    </message>
    <message>
        <source>Save Every Pupil&apos;s Page</source>
        <translation>Guardar las fichas de cada alumno</translation>
    </message>
    <message>
        <source>Save Class Page</source>
        <translation>Guardar la ficha de la clase</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>The class overview was saved as %1 in the file:
%2</source>
        <translation>El resumen de la clase se guardó como %1 en el archivo:
%2</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The class overview could not be printed.
%1</source>
        <translation>No se pudo imprimir el resumen de la clase.
%1</translation>
    </message>
    <message>
        <source>The class overview could not be saved as %1.
%2</source>
        <translation>No se pudo guardar el resumen de la clase como %1.
%2</translation>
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
    <name>PrintedPages</name>
    <message>
        <source>Results from %1 to %2</source>
        <translation>Resultados del %1 al %2</translation>
    </message>
    <message>
        <source>printed %1</source>
        <translation>impreso el %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 alumnos</translation>
    </message>
    <message>
        <source>Pupil page</source>
        <translation>Ficha del alumno</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Sessions: %1 (%2 timed tests, %3 review levels) · last practised: %4</source>
        <translation>Sesiones: %1 (%2 pruebas cronometradas, %3 niveles de repaso) · última práctica: %4</translation>
    </message>
    <message>
        <source>Timed tests: none in this period</source>
        <translation>Pruebas cronometradas: ninguna en este periodo</translation>
    </message>
    <message>
        <source>Timed tests: latest %1 · best %2 · trend: %3</source>
        <translation>Pruebas cronometradas: última %1 · mejor %2 · tendencia: %3</translation>
    </message>
    <message>
        <source>Levels reached in the review</source>
        <translation>Niveles alcanzados en el repaso</translation>
    </message>
    <message>
        <source>%1: level %2</source>
        <translation>%1: nivel %2</translation>
    </message>
    <message>
        <source>%1: not yet</source>
        <translation>%1: todavía no</translation>
    </message>
    <message>
        <source>Facts to practise first</source>
        <translation>Cálculos para repasar primero</translation>
    </message>
    <message>
        <source>Most often wrong first, of facts answered %1 times or more; right but slow: taking twice the usual time or more</source>
        <translation>Los más fallados primero (respondidos %1 veces o más); correctos pero lentos: el doble del tiempo habitual</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Resp.</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>% de fallos</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <translation>Lentos</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Median s</source>
        <translation>Mediana s</translation>
    </message>
    <message>
        <source>Usual s</source>
        <translation>Habitual s</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Ninguno.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Class overview of %1</source>
        <translation>Resumen de la clase de %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Mejor prueba</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Última práctica</translation>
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
        <source>Latest</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Add.</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Sub.</source>
        <translation>Resta</translation>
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
        <translation>Últ.</translation>
    </message>
    <message>
        <source>Class page</source>
        <translation>Ficha de la clase</translation>
    </message>
    <message>
        <source>No results.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in timed tests</source>
        <translation>Cálculos que la clase falla más en las pruebas cronometradas</translation>
    </message>
    <message>
        <source>Facts the class gets wrong most in review levels</source>
        <translation>Cálculos que la clase falla más en el repaso</translation>
    </message>
    <message>
        <source>None answered wrong %1 times or more.</source>
        <translation>Ningún cálculo respondido %1 veces o más se ha fallado.</translation>
    </message>
    <message>
        <source>Wrong of answers</source>
        <translation>Fallos de respuestas</translation>
    </message>
    <message>
        <source>Pupils who miss it</source>
        <translation>Alumnos que lo fallan</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 – pupil page %2.pdf</source>
        <translation>%1 – ficha del alumno %2.pdf</translation>
    </message>
    <message>
        <source>Pupil pages %1.pdf</source>
        <translation>Fichas de alumnos %1.pdf</translation>
    </message>
    <message>
        <source>Class page %1.pdf</source>
        <translation>Ficha de la clase %1.pdf</translation>
    </message>
    <message>
        <source>Pupil pages</source>
        <translation>Fichas de alumnos</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
</context>
<context>
    <name>PrintedToFileNotice</name>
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
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the program folder.</source>
        <translation>No hay impresora: la página se ha guardado como PDF en la carpeta del programa.</translation>
    </message>
    <message>
        <source>No printer was found, so the page was saved as a PDF file in the folder named below.</source>
        <translation>No hay impresora: la página se ha guardado como PDF en la carpeta de abajo.</translation>
    </message>
</context>
<context>
    <name>PupilSummary</name>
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
        <source>Trend: the mean of a pupil&apos;s last %1 timed tests against the %1 before (the later half against the earlier with fewer tests); rising or falling by a point or more</source>
        <translation>Tendencia: la media de las últimas %1 pruebas cronometradas de un alumno frente a las %1 anteriores (con menos pruebas, la mitad más reciente frente a la anterior); sube o baja un punto o más</translation>
    </message>
    <message>
        <source>↑ rising</source>
        <translation>↑ sube</translation>
    </message>
    <message>
        <source>→ steady</source>
        <translation>→ estable</translation>
    </message>
    <message>
        <source>↓ falling</source>
        <translation>↓ baja</translation>
    </message>
    <message>
        <source>rising: the latest tests are better than the ones before</source>
        <translation>sube: las últimas pruebas son mejores que las anteriores</translation>
    </message>
    <message>
        <source>steady: the latest tests are about as good as the ones before</source>
        <translation>estable: las últimas pruebas son más o menos como las anteriores</translation>
    </message>
    <message>
        <source>falling: the latest tests are lower than the ones before</source>
        <translation>baja: las últimas pruebas son peores que las anteriores</translation>
    </message>
    <message>
        <source>only one timed test or none</source>
        <translation>solo una prueba cronometrada o ninguna</translation>
    </message>
</context>
<context>
    <name>PupilsModel</name>
    <message>
        <source>no timed test</source>
        <translation>ninguna prueba cronometrada</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, not practised since %2</source>
        <translation>%1, sin practicar desde el %2</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation>sin repaso</translation>
    </message>
    <message>
        <source>Not practised since %1</source>
        <translation>Sin practicar desde el %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Latest test</source>
        <translation>Última prueba</translation>
    </message>
    <message>
        <source>Best test</source>
        <translation>Mejor prueba</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Addition level</source>
        <translation>Nivel de suma</translation>
    </message>
    <message>
        <source>Subtraction level</source>
        <translation>Nivel de resta</translation>
    </message>
    <message>
        <source>Multiplication level</source>
        <translation>Nivel de multiplicación</translation>
    </message>
    <message>
        <source>Division level</source>
        <translation>Nivel de división</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Last practised</source>
        <translation>Última práctica</translation>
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
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecta</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
</context>
<context>
    <name>ResultsFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>no permission to list it</source>
        <translation>no hay permiso para ver su contenido</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>se eliminó mientras se leía la carpeta</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>un enlace que da vueltas en círculo</translation>
    </message>
    <message>
        <source>a link to a file that is not there</source>
        <translation>un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>a link to a folder, not a file</source>
        <translation>un enlace a una carpeta, no a un archivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>una tubería o un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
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
    <name>ResultsModel</name>
    <message>
        <source>Timed test</source>
        <translation>Prueba cronometrada</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>ResultsReader</name>
    <message>
        <source>a timed test has %1 lines, this file %2</source>
        <translation>una prueba cronometrada tiene %1 líneas, este archivo %2</translation>
    </message>
    <message>
        <source>line 1 names no pupil and date</source>
        <translation>la línea 1 no da alumno ni fecha</translation>
    </message>
    <message>
        <source>line 2 gives no time</source>
        <translation>la línea 2 no da la hora</translation>
    </message>
    <message>
        <source>line 3 gives no time to complete</source>
        <translation>la línea 3 no da el tiempo empleado</translation>
    </message>
    <message>
        <source>line 4 gives no score out of %1</source>
        <translation>la línea 4 no da una puntuación sobre %1</translation>
    </message>
    <message>
        <source>the table&apos;s heading is missing</source>
        <translation>falta el encabezado de la tabla</translation>
    </message>
    <message>
        <source>row %1 cannot be read</source>
        <translation>la fila %1 no se puede leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado</translation>
    </message>
    <message>
        <source>no time line</source>
        <translation>no hay línea de hora</translation>
    </message>
    <message>
        <source>no facts line</source>
        <translation>no hay línea de operaciones</translation>
    </message>
    <message>
        <source>the facts line names %1</source>
        <translation>la línea de operaciones dice %1</translation>
    </message>
    <message>
        <source>the facts line names no operation</source>
        <translation>la línea de operaciones no indica ninguna</translation>
    </message>
    <message>
        <source>line 4 gives no time to complete</source>
        <translation>la línea 4 no da el tiempo empleado</translation>
    </message>
    <message>
        <source>line 5 gives no score</source>
        <translation>la línea 5 no da la puntuación</translation>
    </message>
    <message>
        <source>%1 rows for %2 questions: the file is cut short or run on</source>
        <translation>%1 filas para %2 preguntas: el archivo está cortado o es demasiado largo</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>no hay permiso para leerlo</translation>
    </message>
    <message>
        <source>it was removed while the folder was read</source>
        <translation>se eliminó mientras se leía la carpeta</translation>
    </message>
    <message>
        <source>a link that leads round in a loop</source>
        <translation>un enlace que da vueltas en círculo</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a pipe or a device, not a file</source>
        <translation>una tubería o un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>the last line is not ended: the file is cut short</source>
        <translation>la última línea no termina: el archivo está cortado</translation>
    </message>
    <message>
        <source>its lines are ended in two ways</source>
        <translation>sus líneas terminan de dos maneras</translation>
    </message>
    <message>
        <source>not a results file</source>
        <translation>no es un archivo de resultados</translation>
    </message>
    <message>
        <source>too large for a results file</source>
        <translation>demasiado grande para un archivo de resultados</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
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
    <name>ScoreChart</name>
    <message>
        <source>Results over time</source>
        <translation>Resultados a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Choose a pupil to see their results over time</source>
        <translation>Elige un alumno para ver sus resultados a lo largo del tiempo</translation>
    </message>
    <message>
        <source>%1: right answers over time</source>
        <translation>%1: respuestas correctas a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Timed test</source>
        <translation>Prueba cronometrada</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repaso</translation>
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
        <source>program folder.</source>
        <translation>del programa.</translation>
    </message>
</context>
<context>
    <name>notices/printedtofile_folder_background</name>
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
        <source>folder named below.</source>
        <translation>de abajo.</translation>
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
