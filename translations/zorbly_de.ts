<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+107"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message at the end of the game&apos;s shots; %1 is the hit percentage, such as &quot;30%&quot;.</extracomment>
        <translation>Spiel vorbei! Du hast das Raumschiff mit %1 deiner Schüsse getroffen.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message when the enemy beam meets the player&apos;s ship.</extracomment>
        <translation>Dein Raumschiff ist explodiert! Übe weiter mit den Zorbly Mathe-Lernkarten, dann kannst du wieder Vortalon spielen!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption of the game&apos;s end messages.</extracomment>
        <translation>Danke, dass du Vortalon gespielt hast</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+33"/>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your ship</source>
        <translation>Dein Raumschiff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <translation>Die Pfeiltasten Links und Rechts bewegen es, die Pfeiltaste Hoch schießt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy ship</source>
        <translation>Feindliches Raumschiff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your missile</source>
        <translation>Deine Rakete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy beam</source>
        <translation>Feindlicher Strahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shots fired</source>
        <translation>Abgefeuerte Schüsse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 10 shots</source>
        <translation>Du hast 10 Schüsse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/game/form1_controls.cpp" line="+112"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit percentage</source>
        <translation>Treffer in Prozent</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shot %1.</source>
        <translation>Schuss %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hit! 1 hit.</source>
        <extracomment>Spoken by the screen reader at a hit; %n is the number of hits so far, 2 to 10.</extracomment>
        <translation>Treffer! 1 Treffer.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Hit! %n hits.</source>
        <translation>
            <numerusform>Treffer! %n Treffer.</numerusform>
            <numerusform>Treffer! %n Treffer.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-58"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window.</extracomment>
        <translation>Belohnungsspiel Vortalon - Zorbly Mathe-Lernkarten 1.0</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shots Fired</source>
        <extracomment>Caption over the shots counter: one line of 89 px, Arial 9.75 pt bold.</extracomment>
        <translation>Schüsse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit Percentage</source>
        <extracomment>Caption over the hit percentage: two lines of 89 px, Arial 9.75 pt bold, wrapped at blanks.</extracomment>
        <translation>Treffer in Prozent</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks.</extracomment>
        <translation>Mit den Zorbly Mathe-Lernkarten 1.0 kannst du prima Plus-, Minus-, Mal- und Geteiltaufgaben üben. Das Programm wurde für Windows ab Version 98 gemacht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph. The button is &quot;Start&quot; on the drill window.</extracomment>
        <translation>Wähle einfach aus, was du üben möchtest, stelle die Zeit ein und klicke auf „Start“, um loszulegen. Die Aufgaben werden zufällig auf Lernkarten gestellt. Wenn du fertig bist, siehst du dein Ergebnis. Hast du alles richtig, darfst du das Videospiel Vortalon spielen. Es soll dich anspornen, oft zu üben, und dich belohnen, wenn du gut warst. Du hast 10 Schüsse auf das Raumschiff, also ziele gut und verschwende keinen Schuss. Das Spiel endet, wenn du alle 10 Schüsse verbraucht hast.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; and &quot;Answer&quot; and the &quot;Options&quot; menu.</extracomment>
        <translation>Klicke auf „Wenden“ oder „Lösung“, um die Lösungskarte zu sehen, oder schalte die Lösungskarte oben im Menü „Optionen“ aus.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;.</extracomment>
        <translation>Klicke auf „Vorige Karte zeigen“, um die vorige Karte zu sehen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu.</extracomment>
        <translation>Die Zeit kannst du im Menü „Optionen“ ausschalten, wenn du magst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu.</extracomment>
        <translation>Zum Beenden klicke im Menü „Datei“ auf „Beenden“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window.</extracomment>
        <translation>Danke, dass du mit den Zorbly Mathe-Lernkarten 1.0 übst, und viel Spaß beim Rechnen!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Zorbly Mathe-Lernkarten 1.0 - Hilfe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window.</extracomment>
        <translation>Zorbly Mathe-Lernkarten 1.0</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>VERSION 1.0</source>
        <extracomment>Version line at the bottom right: one line of 169 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>VERSION 1.0</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_accessibility.cpp" line="+36"/>
        <source>Top number</source>
        <translation>Obere Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Rechenzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom number</source>
        <translation>Untere Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the answer and press Enter</source>
        <translation>Tippe die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The answer to the card, on the answer card</source>
        <translation>Die Antwort auf die Karte, auf der Lösungskarte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <translation>Unter der Karte: prüft deine Antwort und zeigt die nächste Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turns the card over to show its answer</source>
        <translation>Dreht die Karte um und zeigt die Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, under the card</source>
        <translation>Zurück, unter der Karte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and empties your answer</source>
        <translation>Dreht die Karte zurück auf die Vorderseite und löscht deine Antwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous top number</source>
        <translation>Vorige obere Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous operator</source>
        <translation>Voriges Rechenzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous bottom number</source>
        <translation>Vorige untere Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your previous answer</source>
        <translation>Deine vorige Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer right</source>
        <translation>Vorige Antwort richtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer wrong</source>
        <translation>Vorige Antwort falsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous card verdict</source>
        <translation>Ergebnis der vorigen Karte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <translation>Zeigt die vorige Karte, deine Antwort darauf und ob sie richtig war</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hides the previous card</source>
        <translation>Blendet die vorige Karte aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Countdown</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <translation>Restzeit in Sekunden. Tippe eine Zeit ein und drücke die Eingabetaste, um zu starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the drill with a new card</source>
        <translation>Startet das Üben mit einer neuen Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the countdown for a while</source>
        <translation>Hält die Zeit eine Weile an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lets the countdown go on</source>
        <translation>Lässt die Zeit weiterlaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the game and clears the card and the score</source>
        <translation>Beendet das Spiel und löscht Karte und Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds %1 to your answer</source>
        <translation>Schreibt %1 in deine Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <translation>Auf dem Tastenfeld: prüft deine Antwort und zeigt die nächste Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empties your answer</source>
        <translation>Löscht deine Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <translation>Auf dem Tastenfeld: dreht die Karte um und zeigt die Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, on the keypad</source>
        <translation>Zurück, auf dem Tastenfeld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <translation>Dreht die Karte zurück auf die Vorderseite und behält deine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <translation>Unter dem Tastenfeld: prüft deine Antwort und zeigt die nächste Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts a new game</source>
        <translation>Startet ein neues Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The arrow keys choose another operation</source>
        <translation>Mit den Pfeiltasten wählst du eine andere Rechenart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Addition</source>
        <translation>Rechenart: Plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Subtraction</source>
        <translation>Rechenart: Minus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Multiplication</source>
        <translation>Rechenart: Mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Division</source>
        <translation>Rechenart: Geteilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>0 to</source>
        <translation>0 bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top number range</source>
        <translation>Obere Zahl bis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top numbers go from 0 up to this number</source>
        <translation>Die oberen Zahlen gehen von 0 bis zu dieser Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom number range</source>
        <translation>Untere Zahl bis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom numbers go from 0 up to this number</source>
        <translation>Die unteren Zahlen gehen von 0 bis zu dieser Zahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <translation>Öffnet die Website des Herstellers, wie Hilfe &gt; Website</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 right, %2 wrong.</source>
        <translation>%1 richtig, %2 falsch.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer card: %1 equals %2</source>
        <translation>Lösungskarte: %1 ist %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback on a right answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Super, das war richtig!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback on a wrong answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Hoppla, das war nicht richtig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>RICHTIG  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>FALSCH  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+73"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>Das war richtig!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card; %1 is the answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>Richtig wäre gewesen:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+98"/>
        <location filename="../src/drill/form4_menus.cpp" line="+61"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred.</extracomment>
        <translation>Lösungskarte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred.</extracomment>
        <translation>Vorige Karte</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Minus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Mal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Geteilt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number: one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Obere Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number: one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Untere Zahl</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Wenden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Hide Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Vorige Karte verbergen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Vorige Karte zeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <extracomment>Button that starts the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <extracomment>Button that lets a paused countdown go on: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <extracomment>Button that holds the countdown: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>Button that ends the game: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter</source>
        <extracomment>Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Lösung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text; %1 right answers, %2 wrong ones.</extracomment>
        <translation>Dein Ergebnis: %1 richtig und %2 falsch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text when no answer was wrong; %1 right answers, %2 wrong ones (0).</extracomment>
        <translation>Super gemacht! Du hast alles richtig! Dein Ergebnis: %1 richtig und %2 falsch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name.</extracomment>
        <translation>Bist du bereit für Vortalon?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; the arrow keys and the &apos;Game&apos; menu by their names.</extracomment>
        <translation>Glückwunsch, du hast alles richtig und darfst Vortalon spielen. Mit den Pfeiltasten „Links“ und „Rechts“ fliegst du nach links und rechts, mit der Pfeiltaste „Hoch“ schießt du. Du hast 10 Schüsse: Wie oft triffst du das feindliche Raumschiff? Viel Glück! Im Menü „Spiel“ kannst du Vortalon ausschalten.</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-15"/>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Off </source>
        <extracomment>The same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Button</source>
        <translation>Pause-Knopf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <comment>menu item that clears the score</comment>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vortalon Game</source>
        <translation>Vortalon-Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Sound</source>
        <translation>Vortalon-Ton</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box.</extracomment>
        <translation>Über Zorbly Mathe-Lernkarten 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box; %1 is the version line, such as &quot;VERSION 1.0&quot;.</extracomment>
        <translation>Zorbly Mathe-Lernkarten  %1</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <location filename="../src/platform/accessibility.cpp" line="+305"/>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+119"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <translation>Zorbly Mathe-Lernkarten 1.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>Bei „Obere Zahl“ muss eine Zahl stehen, zum Beispiel 10. Bitte ändere sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>Bei „Untere Zahl“ muss eine Zahl stehen, zum Beispiel 10. Bitte ändere sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>Bei „Obere Zahl“ muss eine Zahl von -32768 bis 32767 stehen. Bitte ändere sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>Bei „Untere Zahl“ muss eine Zahl von -32768 bis 32767 stehen. Bitte ändere sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <translation>Mit diesen Zahlen wären manche Ergebnisse größer als 32767. Bitte wähle kleinere Zahlen und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <translation>Mit diesen Zahlen wären manche Ergebnisse kleiner als -32768. Bitte wähle Zahlen näher an 0 und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <translation>Mit diesen Zahlen lässt sich keine Karte machen, weil die obere Zahl nie so groß wie die untere werden kann. Bitte ändere die Zahlen und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <translation>Beim Teilen muss „Obere Zahl“ mindestens 3 und „Untere Zahl“ mindestens 1 sein. Bitte ändere die Zahlen und versuche es noch einmal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <translation>Mit diesen Zahlen ließ sich keine Karte machen. Bitte versuche andere Zahlen, zum Beispiel 10 und 10.</translation>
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
