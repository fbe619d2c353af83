<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+109"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message box at the end of the reward game, after the last shot; %1 is the hit percentage as the game shows it, such as &quot;30%&quot; (0% to 100%). Caption: &quot;Thanks for playing Vortalon&quot;. The box wraps; no fixed room, but keep it to one or two short sentences for a child.</extracomment>
        <translation>Partita finita! Hai colpito l’astronave il %1 delle volte.</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message box when the enemy beam hits the player&apos;s ship and the reward game ends: the child&apos;s ship blew up, and more practice earns another game. Names the program: use its name as in the drill window&apos;s title. Caption: &quot;Thanks for playing Vortalon&quot;. The box wraps; no fixed room.</extracomment>
        <translation>La tua astronave è esplosa! Continua ad allenarti con le Carte di matematica Zorbly per giocare ancora a Vortalon!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption (title bar) of both end-of-game message boxes of the reward game. One line in a title bar: keep it short.</extracomment>
        <translation>Grazie per aver giocato a Vortalon</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+35"/>
        <source>Play field</source>
        <extracomment>Screen reader: name of the reward game&apos;s black play field, which holds the ships, the stars and the beam. Not shown on screen; no limit.</extracomment>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your ship</source>
        <extracomment>Screen reader: name of the player&apos;s ship at the bottom of the play field. Not shown on screen; no limit.</extracomment>
        <translation>La tua astronave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <extracomment>Screen reader: description of the player&apos;s ship (&quot;it&quot; is the ship). Name the arrow keys as your keyboards label them. Not shown on screen; no limit.</extracomment>
        <translation>Le frecce sinistra e destra la spostano, la freccia su spara</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enemy ship</source>
        <extracomment>Screen reader: name of the enemy flying saucer that patrols the top of the play field. Not shown on screen; no limit.</extracomment>
        <translation>Astronave nemica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Earth</source>
        <extracomment>Screen reader: name of the small picture of the Earth at the top edge of the play field (a decoration). Not shown on screen; no limit.</extracomment>
        <translation>Terra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your missile</source>
        <extracomment>Screen reader: name of the player&apos;s missile. Not shown on screen; no limit.</extracomment>
        <translation>Il tuo missile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enemy beam</source>
        <extracomment>Screen reader: name of the beam the enemy saucer drops on the player&apos;s ship. Not shown on screen; no limit.</extracomment>
        <translation>Raggio nemico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shots fired</source>
        <extracomment>Screen reader: name of the box that counts the shots, under the caption &quot;Shots Fired&quot;: use the caption&apos;s words. Not shown on screen; no limit.</extracomment>
        <translation>Colpi sparati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have 10 shots</source>
        <extracomment>Screen reader: description of the shots box. Not shown on screen; no limit.</extracomment>
        <translation>Hai 10 colpi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/game/form1_controls.cpp" line="+114"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter of the reward game, and the screen reader&apos;s name of that counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>Centri</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hit percentage</source>
        <extracomment>Screen reader: name of the hit-percentage box, under the caption &quot;Hit Percentage&quot;: use the caption&apos;s words. Not shown on screen; no limit.</extracomment>
        <translation>Percentuale di centri</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Shot %1.</source>
        <extracomment>Spoken by the screen reader at each shot of the reward game; %1 counts the shots, 1 to 10 (11 for the extra shot that ends the game). Not shown on screen; no limit.</extracomment>
        <translation>Colpo %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hit! 1 hit.</source>
        <extracomment>Spoken by the screen reader at the first hit of a game; the count, 1, is written out in the text. Not shown on screen; no limit.</extracomment>
        <translation>Colpito! 1 centro.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Hit! %n hits.</source>
        <extracomment>Spoken by the screen reader at each further hit; %n is the number of hits so far, 2 to 10 (11 in a rare case). Give every plural form your language needs. Not shown on screen; no limit.</extracomment>
        <translation>
            <numerusform>Colpito! %n centro.</numerusform>
            <numerusform>Colpito! %n centri.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-59"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window: the game&apos;s name, then the program&apos;s name with its version as in the drill window&apos;s title. One line in the title bar of a window 460 px wide: keep it short.</extracomment>
        <translation>Gioco premio Vortalon - Carte di matematica Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shots Fired</source>
        <extracomment>Caption over the shots counter of the reward game: one line of 89 px, Arial 9.75 pt bold.</extracomment>
        <translation>Colpi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hit Percentage</source>
        <extracomment>Caption over the hit percentage of the reward game: two lines of 89 px, Arial 9.75 pt bold, wrapped at blanks.</extracomment>
        <translation>Percentuale di centri</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+43"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks; the line break and the double blanks of the English need not be kept. Names the program with its version: use its name as in the window titles.</extracomment>
        <translation>Le Carte di matematica Zorbly 1.0 sono un ottimo modo per esercitarti con addizioni,
sottrazioni, moltiplicazioni e divisioni. Il programma è stato pensato per Windows, dalla versione 98 in poi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph: how a drill goes and the reward game. It names the drill window&apos;s &quot;Start&quot; button: use that button&apos;s translation. A box of 617 px, wrapped at blanks; the English line breaks, double blanks and trailing blanks need not be kept.</extracomment>
        <translation>Scegli su che cosa vuoi esercitarti, imposta il tempo e clicca sul pulsante “Via” per cominciare. Le operazioni escono a caso, su carte come quelle che si usano a scuola. Alla fine vedrai il tuo punteggio. Se le fai tutte giuste, puoi giocare al videogioco Vortalon. Serve a darti voglia di esercitarti spesso e a premiarti quando vai bene. Hai 10 colpi contro l’astronave, quindi prendi bene la mira e non sprecarli. La partita finisce quando hai usato tutti e 10 i colpi.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; (under the card) and &quot;Answer&quot; (on the keypad), the turned card (&quot;answer card&quot;, titled &quot;Answer Card&quot;) and the &quot;Options&quot; menu, whose item &quot;Answer Card&quot; hides those buttons: use their translations. A box of 617 px, wrapped at blanks.</extracomment>
        <translation>Clicca su “Gira” o “Risposta” per vedere la carta risposta, oppure disattivala nel menu “Opzioni” in alto.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;: use its translation, and the same word for &quot;previous card&quot; as the panel&apos;s title. A box of 617 px, wrapped at blanks.</extracomment>
        <translation>Clicca su “Mostra la precedente” per vedere la carta precedente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu; its item &quot;Timer&quot; switches the countdown off. A box of 617 px, wrapped at blanks.</extracomment>
        <translation>Se vuoi, puoi disattivare il tempo nel menu “Opzioni”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu: use their translations. A box of 617 px, wrapped at blanks.</extracomment>
        <translation>Per uscire dal programma, clicca su “Esci” nel menu “File”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window: thanks the child and wishes fun. Names the program with its version as in the window titles. A box of 617 px, wrapped at blanks.</extracomment>
        <translation>Grazie per aver scelto le Carte di matematica Zorbly 1.0 e buon divertimento con i calcoli!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window: the program&apos;s name with its version, as in the drill window&apos;s title, then &quot;Help&quot;. One line in a title bar.</extracomment>
        <translation>Carte di matematica Zorbly 1.0 - Aiuto</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help text</source>
        <extracomment>Screen reader: name of the help window&apos;s text box. Not shown on screen; no limit.</extracomment>
        <translation>Testo di aiuto</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+43"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window: the program&apos;s name with its version. Use the same name in every title and text. One line in a title bar.</extracomment>
        <translation>Carte di matematica Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>VERSION 1.0</source>
        <extracomment>Version line at the bottom right of the drill window: one line of 169 px minus margins, Arial 9.75 pt bold. Also the end of the About box&apos;s text.</extracomment>
        <translation>VERSIONE 1.0</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_accessibility.cpp" line="+36"/>
        <source>Top number</source>
        <extracomment>Screen reader: name of the card&apos;s top number. Not shown on screen; no limit.</extracomment>
        <translation>Numero in alto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operator</source>
        <extracomment>Screen reader: name of the box on the card that shows the sign (+, -, x or /); the screen reader then reads the sign in words (&quot;plus&quot;). Not shown on screen; no limit.</extracomment>
        <translation>Operazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bottom number</source>
        <extracomment>Screen reader: name of the card&apos;s bottom number. Not shown on screen; no limit.</extracomment>
        <translation>Numero in basso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your answer</source>
        <extracomment>Screen reader: name of the answer box on the card. Not shown on screen; no limit.</extracomment>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type the answer and press Enter</source>
        <extracomment>Screen reader: description of the answer box. Name the Enter key as your keyboards label it. Not shown on screen; no limit.</extracomment>
        <translation>Scrivi la risposta e premi Invio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Feedback message</source>
        <extracomment>Screen reader: name of the short message over the card after each answer (&quot;Good job…&quot;, &quot;Oops…&quot;). The Options menu calls it &quot;Message&quot;: use the same word. Not shown on screen; no limit.</extracomment>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Correct answer</source>
        <extracomment>Screen reader: name of the box on the turned card that shows the card&apos;s answer. Not shown on screen; no limit.</extracomment>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer to the card, on the answer card</source>
        <extracomment>Screen reader: description of that box; &quot;answer card&quot; is the turned card, titled &quot;Answer Card&quot;. Not shown on screen; no limit.</extracomment>
        <translation>La risposta della carta, sulla carta risposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <extracomment>Screen reader: description of the &quot;Next&quot; button under the card. Not shown on screen; no limit.</extracomment>
        <translation>Sotto la carta: controlla la tua risposta e mostra la carta successiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turns the card over to show its answer</source>
        <extracomment>Screen reader: description of the &quot;Flip&quot; button under the card. Not shown on screen; no limit.</extracomment>
        <translation>Gira la carta per mostrare la risposta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back, under the card</source>
        <extracomment>Screen reader: name of the &quot;Back&quot; button under the card; the place tells it from the keypad&apos;s &quot;Back&quot;. Not shown on screen; no limit.</extracomment>
        <translation>Indietro, sotto la carta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the card back to its front and empties your answer</source>
        <extracomment>Screen reader: description of the &quot;Back&quot; button under the card: back to the front, answer emptied. Not shown on screen; no limit.</extracomment>
        <translation>Rigira la carta sul davanti e cancella la tua risposta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous top number</source>
        <extracomment>Screen reader: name of the top number of the previous card, in the panel titled &quot;Previous Card&quot;: use the same word for &quot;previous&quot;. Not shown on screen; no limit.</extracomment>
        <translation>Numero in alto precedente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous operator</source>
        <extracomment>Screen reader: name of the sign of the previous card. Not shown on screen; no limit.</extracomment>
        <translation>Operazione precedente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous bottom number</source>
        <extracomment>Screen reader: name of the bottom number of the previous card. Not shown on screen; no limit.</extracomment>
        <translation>Numero in basso precedente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your previous answer</source>
        <extracomment>Screen reader: name of the child&apos;s answer to the previous card. Not shown on screen; no limit.</extracomment>
        <translation>La tua risposta precedente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous answer right</source>
        <extracomment>Screen reader: name of the tick shown beside the previous card when its answer was right. Not shown on screen; no limit.</extracomment>
        <translation>Risposta precedente giusta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous answer wrong</source>
        <extracomment>Screen reader: name of the cross shown beside the previous card when its answer was wrong. Not shown on screen; no limit.</extracomment>
        <translation>Risposta precedente sbagliata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous card verdict</source>
        <extracomment>Screen reader: name of the verdict line of the previous card (&quot;You were right!&quot; or &quot;The Correct Answer was: 12&quot;). Not shown on screen; no limit.</extracomment>
        <translation>Esito della carta precedente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <extracomment>Screen reader: description of the &quot;Show Previous Card&quot; button. Not shown on screen; no limit.</extracomment>
        <translation>Mostra la carta precedente, la tua risposta e se era giusta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hides the previous card</source>
        <extracomment>Screen reader: description of the &quot;Hide Previous Card&quot; button. Not shown on screen; no limit.</extracomment>
        <translation>Nasconde la carta precedente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Countdown</source>
        <extracomment>Screen reader: name of the box where the child types the playing time and which counts it down (caption &quot;Enter Time in Seconds&quot;). Not shown on screen; no limit.</extracomment>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <extracomment>Screen reader: description of the countdown box. Name the Enter key as your keyboards label it. Not shown on screen; no limit.</extracomment>
        <translation>Tempo rimasto in secondi. Scrivi un tempo e premi Invio per cominciare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts the drill with a new card</source>
        <extracomment>Screen reader: description of the &quot;Start&quot; button. Not shown on screen; no limit.</extracomment>
        <translation>Avvia l’allenamento con una carta nuova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stops the countdown for a while</source>
        <extracomment>Screen reader: description of the &quot;Pause&quot; button: it holds the countdown. Not shown on screen; no limit.</extracomment>
        <translation>Ferma il tempo per un po’</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lets the countdown go on</source>
        <extracomment>Screen reader: description of the &quot;Play&quot; button, which lets a paused countdown go on (it does not start a game). Not shown on screen; no limit.</extracomment>
        <translation>Fa ripartire il tempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stops the game and clears the card and the score</source>
        <extracomment>Screen reader: description of the &quot;Stop&quot; button. It ends the timed game and resets the drill as Options &gt; Clear does (countdown to 0, ranges to 10 unless Division is selected, card, previous card and counts); &quot;the score&quot; is the right and wrong counts. Not shown on screen; no limit.</extracomment>
        <translation>Ferma la partita e cancella la carta e il punteggio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adds %1 to your answer</source>
        <extracomment>Screen reader: description of each digit key of the on-screen keypad; %1 is its digit, 0 to 9. The key writes the digit at the end of the answer: choose a verb that does not sound like adding the number (+5). Not shown on screen; no limit.</extracomment>
        <translation>Scrive %1 nella tua risposta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <extracomment>Screen reader: description of the keypad&apos;s &quot;Enter&quot; button. &quot;Keypad&quot; is the on-screen keypad, not the computer&apos;s keyboard. Not shown on screen; no limit.</extracomment>
        <translation>Sul tastierino: controlla la tua risposta e mostra la carta successiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empties your answer</source>
        <extracomment>Screen reader: description of the keypad&apos;s &quot;Clear&quot; button. Not shown on screen; no limit.</extracomment>
        <translation>Cancella la tua risposta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <extracomment>Screen reader: description of the keypad&apos;s &quot;Answer&quot; button. &quot;Keypad&quot; is the on-screen keypad. Not shown on screen; no limit.</extracomment>
        <translation>Sul tastierino: gira la carta per mostrare la risposta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Back, on the keypad</source>
        <extracomment>Screen reader: name of the keypad&apos;s &quot;Back&quot; button; the place tells it from the &quot;Back&quot; under the card. &quot;Keypad&quot; is the on-screen keypad. Not shown on screen; no limit.</extracomment>
        <translation>Indietro, sul tastierino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <extracomment>Screen reader: description of the keypad&apos;s &quot;Back&quot; button: back to the front, answer kept. Not shown on screen; no limit.</extracomment>
        <translation>Rigira la carta sul davanti e conserva la tua risposta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <extracomment>Screen reader: description of the &quot;Next Card&quot; button, below the on-screen keypad. Not shown on screen; no limit.</extracomment>
        <translation>Sotto il tastierino: controlla la tua risposta e mostra la carta successiva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Starts a new game</source>
        <extracomment>Screen reader: description of the &quot;New Game&quot; button. Not shown on screen; no limit.</extracomment>
        <translation>Inizia una nuova partita</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The arrow keys choose another operation</source>
        <extracomment>Screen reader: description of each of the four operation option buttons. Not shown on screen; no limit.</extracomment>
        <translation>Le frecce scelgono un’altra operazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation: Addition</source>
        <extracomment>Screen reader: name of the option button beside the label &quot;Addition&quot;: use that label&apos;s word. Not shown on screen; no limit.</extracomment>
        <translation>Operazione: addizione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation: Subtraction</source>
        <extracomment>Screen reader: name of the option button beside the label &quot;Subtraction&quot;: use that label&apos;s word. Not shown on screen; no limit.</extracomment>
        <translation>Operazione: sottrazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation: Multiplication</source>
        <extracomment>Screen reader: name of the option button beside the label &quot;Multiplication&quot;: use that label&apos;s word. Not shown on screen; no limit.</extracomment>
        <translation>Operazione: moltiplicazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operation: Division</source>
        <extracomment>Screen reader: name of the option button beside the label &quot;Division&quot;: use that label&apos;s word. Not shown on screen; no limit.</extracomment>
        <translation>Operazione: divisione</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>0 to</source>
        <extracomment>Screen reader: name of the &quot;0 -&quot; label in front of each range box, read before the box. Not shown on screen; no limit.</extracomment>
        <translation>0 a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top number range</source>
        <extracomment>Screen reader: name of the box under the caption &quot;Top Number Range&quot;, which holds the largest top number. Not shown on screen; no limit.</extracomment>
        <translation>Numero in alto fino a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top numbers are smaller than this number; in Division they can also be equal to it</source>
        <extracomment>Screen reader: description of the top range box. With Addition, Subtraction and Multiplication the top number is drawn from 0 to one less than the number in the box; with Division it can be that number too. Not shown on screen; no limit.</extracomment>
        <translation>I numeri in alto sono più piccoli di questo numero; nella divisione possono anche essere uguali a questo numero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom number range</source>
        <extracomment>Screen reader: name of the box under the caption &quot;Bottom Number Range&quot;, which holds the largest bottom number. Not shown on screen; no limit.</extracomment>
        <translation>Numero in basso fino a</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom numbers are smaller than this number; in Division they can also be equal to it, but never more than 12</source>
        <extracomment>Screen reader: description of the bottom range box. With Addition, Subtraction and Multiplication the bottom number is drawn from 0 to one less than the number in the box; with Division it can be that number too, but never more than 12. Not shown on screen; no limit.</extracomment>
        <translation>I numeri in basso sono più piccoli di questo numero; nella divisione possono anche essere uguali a questo numero, ma mai più grandi di 12</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Right answers</source>
        <extracomment>Screen reader: name of the counter of right answers at the top of the drill window. Not shown on screen; no limit.</extracomment>
        <translation>Risposte giuste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong answers</source>
        <extracomment>Screen reader: name of the counter of wrong answers at the top of the drill window. Not shown on screen; no limit.</extracomment>
        <translation>Risposte sbagliate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <extracomment>Screen reader: name of the version line at the bottom right. Not shown on screen; no limit.</extracomment>
        <translation>Versione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <extracomment>Screen reader: description of the maker label &quot;Corvel Publications&quot;, a link; names the menu Help and its item Website: use their translations. Not shown on screen; no limit.</extracomment>
        <translation>Apre il sito web dell’autore, come Aiuto &gt; Sito web</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 right, %2 wrong.</source>
        <extracomment>Spoken by the screen reader after each answer; %1 is the count of right answers, %2 of wrong ones, 0 or more. Not shown on screen; no limit.</extracomment>
        <translation>Giuste: %1, sbagliate: %2.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Answer card: %1 equals %2</source>
        <extracomment>Spoken by the screen reader when the turned card is read; %1 is the card in words, such as &quot;7 plus 5&quot;, %2 its answer. &quot;Answer card&quot; as in the title &quot;Answer Card&quot;. Not shown on screen; no limit.</extracomment>
        <translation>Carta risposta: %1 fa %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback over the card after every right answer, for about 3 seconds: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Ottimo, risposta giusta!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback over the card after every wrong answer, for about 3 seconds: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Ops! Questa era sbagliata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top of the drill window; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>GIUSTE  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top of the drill window; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>ERRATE  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+74"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card when its answer was right: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>Era giusta!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card when its answer was wrong; %1 is the right answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>La risposta giusta era:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+115"/>
        <location filename="../src/drill/form4_menus.cpp" line="+78"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred. Also the Options menu item (with On and Off under it) that shows or hides the buttons that turn the card, &quot;Flip&quot; and &quot;Answer&quot;.</extracomment>
        <translation>Carta risposta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred. Use the same word for &quot;previous&quot; in the buttons and texts about this card.</extracomment>
        <translation>Carta precedente</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Tempo in secondi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Somma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of the option button for differences: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Sottrai</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of the option button for products (times tables): one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of the option button for division: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Dividi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number (&quot;0 -&quot; and the box follow): one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Numero in alto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number (&quot;0 -&quot; and the box follow): one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Numero in basso</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer and shows the next card, as the keypad&apos;s &quot;Enter&quot; does: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front and empties the answer: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Gira</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Hide Previous Card</source>
        <extracomment>Button that hides the previous-card panel: 161 px wide, Arial 9.75 pt bold. Use the panel title&apos;s word for &quot;previous&quot;.</extracomment>
        <translation>Nascondi la precedente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show Previous Card</source>
        <extracomment>Button that shows the previous-card panel: 161 px wide, Arial 9.75 pt bold. Use the panel title&apos;s word for &quot;previous&quot;.</extracomment>
        <translation>Mostra la precedente</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start</source>
        <extracomment>Button that starts the drill with a new card (and the countdown): 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Via</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play</source>
        <extracomment>Button that lets a paused countdown go on (resume); it does not start a game: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Riprendi</translation>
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
        <extracomment>Button that ends the game and resets the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter</source>
        <extracomment>Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.</extracomment>
        <translation>Invio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Risposta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front and keeps the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Prossima carta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new timed game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Partita finita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text at the end of a timed game with a wrong answer; %1 is the number of right answers, %2 of wrong ones. The blanks of the English need not be kept. Message box; no fixed room.</extracomment>
        <translation>Risposte giuste: %1. Risposte sbagliate: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text at the end of a timed game without a wrong answer; %1 right answers, %2 wrong ones (0). The blanks of the English need not be kept. Message box; no fixed room.</extracomment>
        <translation>Ottimo lavoro! Le hai fatte tutte giuste! Risposte giuste: %1. Risposte sbagliate: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name. One line in a title bar.</extracomment>
        <translation>Giochiamo a Vortalon?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; names the arrow keys and the &quot;Game&quot; menu (whose item &quot;Vortalon Game&quot; switches the game off): use their translations. Message box; no fixed room.</extracomment>
        <translation>Complimenti, le hai fatte tutte giuste e puoi giocare a Vortalon! Usa le frecce “sinistra” e “destra” della tastiera per muoverti e la freccia “su” per sparare. Hai 10 colpi: quante volte riuscirai a colpire l’astronave nemica? Buona fortuna! Puoi disattivare Vortalon nel menu “Gioco”.</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-30"/>
        <source>On</source>
        <extracomment>Menu item under Sound, Message, Timer, Answer Card, Pause Button, Vortalon Game and Vortalon Sound: switches that option on. Menus have room, but keep it short.</extracomment>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <extracomment>Menu item under Sound, Message, Timer, Pause Button, Vortalon Game and Vortalon Sound: switches that option off. Menus have room, but keep it short.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <extracomment>Menu &quot;File&quot; of the drill window. Menu caption: keep it short.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>File &gt; Exit: ends the program and closes every window. Menu item: keep it short.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options</source>
        <extracomment>Menu &quot;Options&quot; of the drill window. Menu caption: keep it short.</extracomment>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <extracomment>Options &gt; Sound: the right and wrong sounds after each answer (On/Off under it). Menu item: keep it short.</extracomment>
        <translation>Suono</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <extracomment>Options &gt; Message: the feedback message over the card after each answer (On/Off under it); the screen reader calls it &quot;Feedback message&quot;. Menu item: keep it short.</extracomment>
        <translation>Messaggio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Timer</source>
        <extracomment>Options &gt; Timer: shows or hides the countdown box; Off also sets the countdown to 0, so there is no time limit (On/Off under it). Menu item: keep it short.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Off </source>
        <extracomment>Options &gt; Answer Card &gt; Off: the same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause Button</source>
        <extracomment>Options &gt; Pause Button: shows or hides the &quot;Pause&quot; and &quot;Play&quot; buttons (On/Off under it). Menu item: keep it short.</extracomment>
        <translation>Pulsante Pausa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear</source>
        <comment>menu item</comment>
        <extracomment>Options &gt; Clear: resets the drill, as the Stop button does: the countdown to 0 (no time limit until a time is set again), both ranges back to 10 unless Division is selected, the card and the answer emptied, the previous card hidden, the right and wrong counts to 0. Not only the score: a word for &quot;reset everything&quot;. Menu item: keep it short.</extracomment>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game</source>
        <extracomment>Menu &quot;Game&quot; of the drill window: the reward game Vortalon. Menu caption: keep it short.</extracomment>
        <translation>Gioco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Game</source>
        <extracomment>Game &gt; Vortalon Game: the reward game on or off (On/Off under it; they also set the countdown to 30 or 0). Vortalon is the game&apos;s name. Menu item: keep it short.</extracomment>
        <translation>Gioco Vortalon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vortalon Sound</source>
        <extracomment>Game &gt; Vortalon Sound: the reward game&apos;s sounds on or off (On/Off under it). Menu item: keep it short.</extracomment>
        <translation>Suono di Vortalon</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speed</source>
        <extracomment>Game &gt; Speed: how fast the enemy&apos;s beam falls in the next reward game (Slow/Medium/Fast under it). Menu item: keep it short.</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow</source>
        <extracomment>Game &gt; Speed &gt; Slow: the reward game&apos;s speed. Menu item: keep it short.</extracomment>
        <translation>Lenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <extracomment>Game &gt; Speed &gt; Medium. Menu item: keep it short.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Game &gt; Speed &gt; Fast. Menu item: keep it short.</extracomment>
        <translation>Veloce</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Help</source>
        <extracomment>Menu &quot;Help&quot; of the drill window, and its first item, which opens the help window. Menu caption: keep it short.</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Website</source>
        <extracomment>Help &gt; Website: opens the maker&apos;s web site in the browser. Menu item: keep it short.</extracomment>
        <translation>Sito web</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About</source>
        <extracomment>Help &gt; About: shows the program&apos;s name and version. Menu item: keep it short.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box: &quot;About&quot; and the program&apos;s name with its version, as in the window titles. One line in a title bar.</extracomment>
        <translation>Informazioni su Carte di matematica Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box: the program&apos;s name as in the window titles, two blanks, then %1, the version line such as &quot;VERSION 1.0&quot;. Message box; no fixed room.</extracomment>
        <translation>Carte di matematica Zorbly  %1</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <location filename="../src/platform/accessibility.cpp" line="+310"/>
        <source>plus</source>
        <extracomment>Spoken by the screen reader between the numbers of a card, as in &quot;7 plus 5&quot;: the sign + in words. Not shown on screen; no limit.</extracomment>
        <translation>più</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minus</source>
        <extracomment>Spoken between the numbers of a card, as in &quot;7 minus 5&quot;: the sign - in words. Not shown on screen; no limit.</extracomment>
        <translation>meno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>times</source>
        <extracomment>Spoken between the numbers of a card, as in &quot;7 times 5&quot;: the sign x in words, as children say it. Not shown on screen; no limit.</extracomment>
        <translation>per</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>divided by</source>
        <extracomment>Spoken between the numbers of a card, as in &quot;8 divided by 4&quot;: the sign / in words, as children say it. Not shown on screen; no limit.</extracomment>
        <translation>diviso</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+121"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the message boxes about ranges no card can be drawn from: the program&apos;s name with its version, as in the drill window&apos;s title. One line in a title bar.</extracomment>
        <translation>Carte di matematica Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <extracomment>Message box when a new card is to be drawn (Start, an answer, New Game) and the &quot;Top Number Range&quot; box does not hold a number. Use the translation of that box&apos;s caption &quot;Top Number Range&quot;. Caption: the program&apos;s title. The box wraps; no fixed room.</extracomment>
        <translation>“Numero in alto” deve essere un numero, per esempio 10. Cambialo e riprova.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <extracomment>As &quot;The Top Number Range must be a number…&quot;, for the &quot;Bottom Number Range&quot; box: use that caption&apos;s translation. Message box; no fixed room.</extracomment>
        <translation>“Numero in basso” deve essere un numero, per esempio 10. Cambialo e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <extracomment>Message box when the number in the &quot;Top Number Range&quot; box is outside what the program can count with. Use the translation of that caption. The numbers stay as they are. Message box; no fixed room.</extracomment>
        <translation>“Numero in alto” deve essere tra -32768 e 32767. Cambialo e riprova.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <extracomment>As &quot;The Top Number Range must be between…&quot;, for the &quot;Bottom Number Range&quot; box. Message box; no fixed room.</extracomment>
        <translation>“Numero in basso” deve essere tra -32768 e 32767. Cambialo e riprova.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <extracomment>Message box when the two ranges would give a card whose answer is too large for the program. Message box; no fixed room.</extracomment>
        <translation>Con questi numeri alcuni risultati supererebbero 32767. Scegli numeri più piccoli e riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <extracomment>Message box when the two ranges would give a card whose answer is too small (too far below 0) for the program. Message box; no fixed room.</extracomment>
        <translation>Con questi numeri alcuni risultati sarebbero minori di -32768. Scegli numeri più vicini a 0 e riprova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <extracomment>Message box for Addition and Subtraction (the top number is never smaller than the bottom number) when the ranges allow no such card, e.g. a negative top range with a positive bottom range. Message box; no fixed room.</extracomment>
        <translation>Con questi numeri non si può fare nessuna carta, perché il numero in alto non può mai essere grande quanto quello in basso. Cambia i numeri e riprova.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <extracomment>Message box when Division is selected and the ranges are too small for a division card: the top range must be at least 3, the bottom range at least 1. Use the translations of &quot;Division&quot;, &quot;Top Number Range&quot; and &quot;Bottom Number Range&quot;. Message box; no fixed room.</extracomment>
        <translation>Per la divisione, “Numero in alto” deve essere almeno 3 e “Numero in basso” almeno 1. Cambia i numeri e riprova.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <extracomment>Message box when no card could be drawn from the ranges for another reason. Message box; no fixed room.</extracomment>
        <translation>Con questi numeri non si è potuta fare nessuna carta. Prova altri numeri, per esempio 10 e 10.</translation>
    </message>
</context>
<context>
    <name>msgbox</name>
    <message>
        <location filename="../src/platform/msgbox.cpp" line="+17"/>
        <source>OK</source>
        <extracomment>The button that closes every message box of the program.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
