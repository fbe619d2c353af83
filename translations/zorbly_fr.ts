<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+107"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message at the end of the game&apos;s shots; %1 is the hit percentage, such as &quot;30%&quot;.</extracomment>
        <translation>Partie terminée&#xa0;! %1 de tes tirs ont touché le vaisseau.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message when the enemy beam meets the player&apos;s ship.</extracomment>
        <translation>Ton vaisseau a explosé&#xa0;! Continue à t’entraîner avec les Cartes de calcul Zorbly pour rejouer à Vortalon&#xa0;!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption of the game&apos;s end messages.</extracomment>
        <translation>Merci d’avoir joué à Vortalon</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+33"/>
        <source>Play field</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your ship</source>
        <translation>Ton vaisseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <translation>Les flèches gauche et droite le déplacent, la flèche haut tire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy ship</source>
        <translation>Vaisseau ennemi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your missile</source>
        <translation>Ton missile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy beam</source>
        <translation>Rayon ennemi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shots fired</source>
        <translation>Tirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 10 shots</source>
        <translation>Tu as 10 tirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/game/form1_controls.cpp" line="+112"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>Réussis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit percentage</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shot %1.</source>
        <translation>Tir %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hit! 1 hit.</source>
        <extracomment>Spoken by the screen reader at a hit; %n is the number of hits so far, 2 to 10.</extracomment>
        <translation>Touché&#xa0;! 1 tir réussi.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Hit! %n hits.</source>
        <translation>
            <numerusform>Touché&#xa0;! %n tir réussi.</numerusform>
            <numerusform>Touché&#xa0;! %n tirs réussis.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-58"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window.</extracomment>
        <translation>Jeu bonus Vortalon - Cartes de calcul Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shots Fired</source>
        <extracomment>Caption over the shots counter: one line of 89 px, Arial 9.75 pt bold.</extracomment>
        <translation>Tirs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit Percentage</source>
        <extracomment>Caption over the hit percentage: two lines of 89 px, Arial 9.75 pt bold, wrapped at blanks.</extracomment>
        <translation>Réussite</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks.</extracomment>
        <translation>Les Cartes de calcul Zorbly 1.0 sont un excellent moyen de t’entraîner à l’addition, à la soustraction, à la multiplication et à la division. Le programme a été conçu pour Windows, à partir de la version 98.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph. The button is &quot;Start&quot; on the drill window.</extracomment>
        <translation>Choisis simplement ce que tu veux travailler, règle le chrono et clique sur le bouton «&#xa0;Départ&#xa0;» pour commencer. Les calculs sont tirés au hasard, sur des cartes comme en classe. À la fin, ton score s’affiche. Si tout est juste, tu peux jouer au jeu vidéo Vortalon. Il est là pour te donner envie de t’entraîner souvent et pour te récompenser quand tu réussis. Tu as 10 tirs contre le vaisseau, alors vise bien et ne gaspille pas tes tirs. La partie se termine quand tu as utilisé tes 10 tirs.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; and &quot;Answer&quot; and the &quot;Options&quot; menu.</extracomment>
        <translation>Clique sur «&#xa0;Tourner&#xa0;» ou «&#xa0;Réponse&#xa0;» pour voir la carte-réponse, ou désactive-la dans le menu «&#xa0;Options&#xa0;» en haut de la fenêtre.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;.</extracomment>
        <translation>Clique sur «&#xa0;Voir la précédente&#xa0;» pour revoir la carte précédente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu.</extracomment>
        <translation>Si tu veux, tu peux désactiver le chrono dans le menu «&#xa0;Options&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu.</extracomment>
        <translation>Pour quitter le programme, clique sur «&#xa0;Quitter&#xa0;» dans le menu «&#xa0;Fichier&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window.</extracomment>
        <translation>Merci d’utiliser les Cartes de calcul Zorbly 1.0. Amuse-toi bien en calculant&#xa0;!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Cartes de calcul Zorbly 1.0 - Aide</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window.</extracomment>
        <translation>Cartes de calcul Zorbly 1.0</translation>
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
        <translation>Nombre du haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Opération</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom number</source>
        <translation>Nombre du bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the answer and press Enter</source>
        <translation>Tape la réponse et appuie sur Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The answer to the card, on the answer card</source>
        <translation>La réponse de la carte, sur la carte-réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <translation>Sous la carte&#xa0;: vérifie ta réponse et montre la carte suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turns the card over to show its answer</source>
        <translation>Retourne la carte pour montrer la réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, under the card</source>
        <translation>Retour, sous la carte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and empties your answer</source>
        <translation>Remet la carte à l’endroit et efface ta réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous top number</source>
        <translation>Nombre du haut précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous operator</source>
        <translation>Opération précédente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous bottom number</source>
        <translation>Nombre du bas précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your previous answer</source>
        <translation>Ta réponse précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer right</source>
        <translation>Réponse précédente juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer wrong</source>
        <translation>Réponse précédente fausse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous card verdict</source>
        <translation>Résultat de la carte précédente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <translation>Montre la carte précédente, ta réponse et si elle était juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hides the previous card</source>
        <translation>Cache la carte précédente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <translation>Temps restant en secondes. Tape un temps et appuie sur Entrée pour commencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the drill with a new card</source>
        <translation>Lance l’entraînement avec une nouvelle carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the countdown for a while</source>
        <translation>Arrête le temps un moment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lets the countdown go on</source>
        <translation>Relance le temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the game and clears the card and the score</source>
        <translation>Arrête la partie et efface la carte et le score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds %1 to your answer</source>
        <translation>Écrit %1 dans ta réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <translation>Sur le pavé&#xa0;: vérifie ta réponse et montre la carte suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empties your answer</source>
        <translation>Efface ta réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <translation>Sur le pavé&#xa0;: retourne la carte pour montrer la réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, on the keypad</source>
        <translation>Retour, sur le pavé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <translation>Remet la carte à l’endroit et garde ta réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <translation>Sous le pavé&#xa0;: vérifie ta réponse et montre la carte suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts a new game</source>
        <translation>Commence une nouvelle partie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The arrow keys choose another operation</source>
        <translation>Les flèches choisissent une autre opération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Addition</source>
        <translation>Opération&#xa0;: addition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Subtraction</source>
        <translation>Opération&#xa0;: soustraction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Multiplication</source>
        <translation>Opération&#xa0;: multiplication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Division</source>
        <translation>Opération&#xa0;: division</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>0 to</source>
        <translation>0 à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top number range</source>
        <translation>Nombre du haut jusqu’à</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top numbers go from 0 up to this number</source>
        <translation>Les nombres du haut vont de 0 jusqu’à ce nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom number range</source>
        <translation>Nombre du bas jusqu’à</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom numbers go from 0 up to this number</source>
        <translation>Les nombres du bas vont de 0 jusqu’à ce nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answers</source>
        <translation>Mauvaises réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <translation>Ouvre le site web de l’éditeur, comme Aide &gt; Site web</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 right, %2 wrong.</source>
        <translation>Justes&#xa0;: %1, fausses&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer card: %1 equals %2</source>
        <translation>Carte-réponse&#xa0;: %1 égale %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback on a right answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Bravo, c’est juste&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback on a wrong answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Oups, ce n’est pas ça.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>JUSTES %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>FAUSSES %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+73"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>C’était juste&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card; %1 is the answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>La bonne réponse était&#xa0;:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+98"/>
        <location filename="../src/drill/form4_menus.cpp" line="+61"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred.</extracomment>
        <translation>Carte-réponse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred.</extracomment>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Addition</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number: one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Nombre du haut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number: one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Nombre du bas</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Suite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Tourner</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Hide Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Cacher la précédente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Voir la précédente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <extracomment>Button that starts the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <extracomment>Button that lets a paused countdown go on: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Continuer</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter</source>
        <extracomment>Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text; %1 right answers, %2 wrong ones.</extracomment>
        <translation>Réponses justes&#xa0;: %1. Réponses fausses&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text when no answer was wrong; %1 right answers, %2 wrong ones (0).</extracomment>
        <translation>Super&#xa0;! Tout est juste&#xa0;! Réponses justes&#xa0;: %1. Réponses fausses&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name.</extracomment>
        <translation>On joue à Vortalon&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; the arrow keys and the &apos;Game&apos; menu by their names.</extracomment>
        <translation>Bravo, tout est juste, tu peux jouer à Vortalon. Utilise les flèches «&#xa0;gauche&#xa0;» et «&#xa0;droite&#xa0;» du clavier pour te déplacer et la flèche «&#xa0;haut&#xa0;» pour tirer. Tu as 10 tirs&#xa0;: combien de fois toucheras-tu le vaisseau ennemi&#xa0;? Bonne chance&#xa0;! Tu peux désactiver Vortalon dans le menu «&#xa0;Jeu&#xa0;».</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-15"/>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Off </source>
        <extracomment>The same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Button</source>
        <translation>Bouton Pause</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <comment>menu item that clears the score</comment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vortalon Game</source>
        <translation>Jeu Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Sound</source>
        <translation>Son de Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box.</extracomment>
        <translation>À propos des Cartes de calcul Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box; %1 is the version line, such as &quot;VERSION 1.0&quot;.</extracomment>
        <translation>Cartes de calcul Zorbly  %1</translation>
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
        <translation>moins</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+119"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <translation>Cartes de calcul Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>«&#xa0;Nombre du haut&#xa0;» doit être un nombre, par exemple 10. Change-le et réessaie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>«&#xa0;Nombre du bas&#xa0;» doit être un nombre, par exemple 10. Change-le et réessaie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>«&#xa0;Nombre du haut&#xa0;» doit être entre -32768 et 32767. Change-le et réessaie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>«&#xa0;Nombre du bas&#xa0;» doit être entre -32768 et 32767. Change-le et réessaie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <translation>Avec ces nombres, certains résultats dépasseraient 32767. Choisis des nombres plus petits et réessaie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <translation>Avec ces nombres, certains résultats seraient plus petits que -32768. Choisis des nombres plus proches de 0 et réessaie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <translation>Impossible de faire une carte avec ces nombres, car le nombre du haut ne peut jamais être aussi grand que celui du bas. Change les nombres et réessaie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <translation>Pour la division, «&#xa0;Nombre du haut&#xa0;» doit valoir au moins 3 et «&#xa0;Nombre du bas&#xa0;» au moins 1. Change les nombres et réessaie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <translation>Aucune carte n’a pu être faite avec ces nombres. Essaie d’autres nombres, par exemple 10 et 10.</translation>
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
