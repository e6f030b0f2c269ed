<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
