<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+107"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message at the end of the game&apos;s shots; %1 is the hit percentage, such as &quot;30%&quot;.</extracomment>
        <translation>¡Fin del juego! El %1 de tus disparos dio en la nave.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message when the enemy beam meets the player&apos;s ship.</extracomment>
        <translation>¡Tu nave explotó! ¡Sigue practicando con las Tarjetas de matemáticas Zorbly para volver a jugar a Vortalon!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption of the game&apos;s end messages.</extracomment>
        <translation>Gracias por jugar a Vortalon</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+33"/>
        <source>Play field</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your ship</source>
        <translation>Tu nave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <translation>Las flechas izquierda y derecha la mueven, la flecha arriba dispara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy ship</source>
        <translation>Nave enemiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your missile</source>
        <translation>Tu misil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy beam</source>
        <translation>Rayo enemigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shots fired</source>
        <translation>Disparos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 10 shots</source>
        <translation>Tienes 10 disparos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/game/form1_controls.cpp" line="+112"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit percentage</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shot %1.</source>
        <translation>Disparo %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hit! 1 hit.</source>
        <extracomment>Spoken by the screen reader at a hit; %n is the number of hits so far, 2 to 10.</extracomment>
        <translation>¡Acierto! 1 acierto.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Hit! %n hits.</source>
        <translation>
            <numerusform>¡Acierto! %n acierto.</numerusform>
            <numerusform>¡Acierto! %n aciertos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-58"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window.</extracomment>
        <translation>Juego de premio Vortalon - Tarjetas de matemáticas Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shots Fired</source>
        <extracomment>Caption over the shots counter: one line of 89 px, Arial 9.75 pt bold.</extracomment>
        <translation>Disparos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit Percentage</source>
        <extracomment>Caption over the hit percentage: two lines of 89 px, Arial 9.75 pt bold, wrapped at blanks.</extracomment>
        <translation>Porcentaje de aciertos</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks.</extracomment>
        <translation>Las Tarjetas de matemáticas Zorbly 1.0 son una excelente forma de practicar la suma, la resta, la multiplicación y la división. El programa está pensado para Windows, de la versión 98 en adelante.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph. The button is &quot;Start&quot; on the drill window.</extracomment>
        <translation>Elige lo que quieres practicar, pon el tiempo y haz clic en el botón “Empezar” para comenzar. Las operaciones salen al azar, en tarjetas como las de clase. Cuando termines, verás tu puntuación. Si todas tus respuestas son correctas, podrás jugar al videojuego Vortalon. Está pensado para animarte a practicar a menudo y para premiarte cuando lo haces bien. Tienes 10 disparos contra la nave, así que apunta bien y no los desperdicies. El juego termina cuando usas los 10 disparos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; and &quot;Answer&quot; and the &quot;Options&quot; menu.</extracomment>
        <translation>Haz clic en “Voltear” o “Solución” para ver la tarjeta de respuesta, o desactívala en el menú “Opciones” de arriba.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;.</extracomment>
        <translation>Haz clic en “Ver la anterior” para ver la tarjeta anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu.</extracomment>
        <translation>Si quieres, puedes desactivar el cronómetro en el menú “Opciones”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu.</extracomment>
        <translation>Para salir del programa, haz clic en “Salir” en el menú “Archivo”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window.</extracomment>
        <translation>¡Gracias por usar las Tarjetas de matemáticas Zorbly 1.0! ¡Diviértete practicando!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Tarjetas de matemáticas Zorbly 1.0 - Ayuda</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window.</extracomment>
        <translation>Tarjetas de matemáticas Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>VERSION 1.0</source>
        <extracomment>Version line at the bottom right: one line of 169 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>VERSIÓN 1.0</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_accessibility.cpp" line="+36"/>
        <source>Top number</source>
        <translation>Número de arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom number</source>
        <translation>Número de abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the answer and press Enter</source>
        <translation>Escribe la respuesta y presiona Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The answer to the card, on the answer card</source>
        <translation>La respuesta de la tarjeta, en la tarjeta de respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <translation>Debajo de la tarjeta: comprueba tu respuesta y muestra la siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turns the card over to show its answer</source>
        <translation>Voltea la tarjeta para ver la respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, under the card</source>
        <translation>Volver, debajo de la tarjeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and empties your answer</source>
        <translation>Vuelve a voltear la tarjeta y borra tu respuesta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous top number</source>
        <translation>Número de arriba anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous operator</source>
        <translation>Operación anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous bottom number</source>
        <translation>Número de abajo anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your previous answer</source>
        <translation>Tu respuesta anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer right</source>
        <translation>Respuesta anterior correcta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer wrong</source>
        <translation>Respuesta anterior incorrecta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous card verdict</source>
        <translation>Resultado de la tarjeta anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <translation>Muestra la tarjeta anterior, tu respuesta y si estaba bien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hides the previous card</source>
        <translation>Oculta la tarjeta anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Countdown</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <translation>Segundos que quedan. Escribe un tiempo y presiona Enter para empezar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the drill with a new card</source>
        <translation>Empieza la práctica con una tarjeta nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the countdown for a while</source>
        <translation>Detiene el tiempo un momento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lets the countdown go on</source>
        <translation>Deja que el tiempo siga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the game and clears the card and the score</source>
        <translation>Termina la partida y borra la tarjeta y la puntuación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds %1 to your answer</source>
        <translation>Escribe %1 en tu respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <translation>En el teclado de la pantalla: comprueba tu respuesta y muestra la siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empties your answer</source>
        <translation>Borra tu respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <translation>En el teclado de la pantalla: voltea la tarjeta para ver la respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, on the keypad</source>
        <translation>Volver, en el teclado de la pantalla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <translation>Vuelve a voltear la tarjeta y conserva tu respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <translation>Debajo del teclado de la pantalla: comprueba tu respuesta y muestra la siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts a new game</source>
        <translation>Empieza una partida nueva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The arrow keys choose another operation</source>
        <translation>Las flechas eligen otra operación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Addition</source>
        <translation>Operación: suma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Subtraction</source>
        <translation>Operación: resta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Multiplication</source>
        <translation>Operación: multiplicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Division</source>
        <translation>Operación: división</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>0 to</source>
        <translation>0 a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top number range</source>
        <translation>Número de arriba hasta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top numbers go from 0 up to this number</source>
        <translation>Los números de arriba van de 0 hasta este número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom number range</source>
        <translation>Número de abajo hasta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom numbers go from 0 up to this number</source>
        <translation>Los números de abajo van de 0 hasta este número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <translation>Abre el sitio web del autor, como Ayuda &gt; Sitio web</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 right, %2 wrong.</source>
        <translation>%1 bien, %2 mal.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer card: %1 equals %2</source>
        <translation>Tarjeta de respuesta: %1 es igual a %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback on a right answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>¡Muy bien, es correcto!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback on a wrong answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>¡Uy! Esa no era.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>BIEN  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>MAL  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+73"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>¡Respuesta correcta!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card; %1 is the answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>La respuesta era:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+98"/>
        <location filename="../src/drill/form4_menus.cpp" line="+61"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred.</extracomment>
        <translation>Tarjeta de respuesta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred.</extracomment>
        <translation>Tarjeta anterior</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Sumar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Restar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Dividir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number: one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Número de arriba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number: one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Número de abajo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Voltear</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Hide Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Ocultar la anterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Ver la anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <extracomment>Button that starts the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <extracomment>Button that lets a paused countdown go on: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <extracomment>Button that holds the countdown: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>Button that ends the game: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter</source>
        <extracomment>Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Solución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text; %1 right answers, %2 wrong ones.</extracomment>
        <translation>Tu puntuación: %1 bien y %2 mal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text when no answer was wrong; %1 right answers, %2 wrong ones (0).</extracomment>
        <translation>¡Excelente! ¡Todas tus respuestas son correctas! Tu puntuación: %1 bien y %2 mal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name.</extracomment>
        <translation>¿Jugamos a Vortalon?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; the arrow keys and the &apos;Game&apos; menu by their names.</extracomment>
        <translation>¡Felicidades! Con todas las respuestas bien, puedes jugar a Vortalon. Usa las flechas “izquierda” y “derecha” del teclado para moverte y la flecha “arriba” para disparar. Tienes 10 disparos: ¿cuántas veces le darás a la nave enemiga? ¡Buena suerte! Puedes desactivar Vortalon en el menú “Juego”.</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-15"/>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Off </source>
        <extracomment>The same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Button</source>
        <translation>Botón Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <comment>menu item that clears the score</comment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vortalon Game</source>
        <translation>Juego Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Sound</source>
        <translation>Sonido de Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box.</extracomment>
        <translation>Acerca de Tarjetas de matemáticas Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box; %1 is the version line, such as &quot;VERSION 1.0&quot;.</extracomment>
        <translation>Tarjetas de matemáticas Zorbly  %1</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <location filename="../src/platform/accessibility.cpp" line="+305"/>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by</source>
        <translation>entre</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+119"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <translation>Tarjetas de matemáticas Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>“Número de arriba” tiene que ser un número, por ejemplo 10. Cámbialo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>“Número de abajo” tiene que ser un número, por ejemplo 10. Cámbialo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>“Número de arriba” tiene que estar entre -32768 y 32767. Cámbialo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>“Número de abajo” tiene que estar entre -32768 y 32767. Cámbialo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <translation>Con estos números, algunos resultados serían mayores que 32767. Elige números más pequeños y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <translation>Con estos números, algunos resultados serían menores que -32768. Elige números más cerca de 0 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <translation>Con estos números no se puede hacer ninguna tarjeta, porque el número de arriba nunca puede ser tan grande como el de abajo. Cambia los números y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <translation>Para la división, “Número de arriba” tiene que ser al menos 3 y “Número de abajo” al menos 1. Cambia los números y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <translation>No se pudo hacer ninguna tarjeta con estos números. Prueba con otros, por ejemplo 10 y 10.</translation>
    </message>
</context>
<context>
    <name>msgbox</name>
    <message>
        <location filename="../src/platform/msgbox.cpp" line="+17"/>
        <source>OK</source>
        <extracomment>The button that closes every message box of the program.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
