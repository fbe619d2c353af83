<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+107"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message at the end of the game&apos;s shots; %1 is the hit percentage, such as &quot;30%&quot;.</extracomment>
        <translation>Fim de jogo! Você acertou a nave em %1 das vezes.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message when the enemy beam meets the player&apos;s ship.</extracomment>
        <translation>Sua nave explodiu! Continue praticando com os Cartões de Matemática Zorbly para jogar Vortalon de novo!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption of the game&apos;s end messages.</extracomment>
        <translation>Obrigado por jogar Vortalon</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+33"/>
        <source>Play field</source>
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your ship</source>
        <translation>Sua nave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <translation>As setas para a esquerda e para a direita a movem, a seta para cima atira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy ship</source>
        <translation>Nave inimiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your missile</source>
        <translation>Seu míssil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy beam</source>
        <translation>Raio inimigo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shots fired</source>
        <translation>Disparos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 10 shots</source>
        <translation>Você tem 10 disparos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/game/form1_controls.cpp" line="+112"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>Acertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit percentage</source>
        <translation>Porcentagem de acertos</translation>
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
        <translation>Acertou! 1 acerto.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Hit! %n hits.</source>
        <translation>
            <numerusform>Acertou! %n acerto.</numerusform>
            <numerusform>Acertou! %n acertos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-58"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window.</extracomment>
        <translation>Jogo bônus Vortalon - Cartões de Matemática Zorbly 1.0</translation>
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
        <translation>Porcentagem de acertos</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks.</extracomment>
        <translation>Os Cartões de Matemática Zorbly 1.0 são um ótimo jeito de praticar adição, subtração, multiplicação e divisão. O programa foi feito para Windows, da versão 98 em diante.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph. The button is &quot;Start&quot; on the drill window.</extracomment>
        <translation>Escolha o que você quer praticar, ajuste o tempo e clique no botão “Iniciar” para começar. As contas aparecem ao acaso, em cartões como os da escola. No final, você vê sua pontuação. Se acertar todas, você pode jogar o videogame Vortalon. Ele foi feito para incentivar você a praticar sempre e para premiar você quando for bem. Você tem 10 disparos contra a nave, então mire bem e não desperdice nenhum. O jogo termina quando você usar os 10 disparos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; and &quot;Answer&quot; and the &quot;Options&quot; menu.</extracomment>
        <translation>Clique em “Virar” ou “Resposta” para ver o cartão-resposta, ou desligue o cartão-resposta no menu “Opções”, lá em cima.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;.</extracomment>
        <translation>Clique em “Ver o anterior” para ver o cartão anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu.</extracomment>
        <translation>Se quiser, você pode desligar o cronômetro no menu “Opções”.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu.</extracomment>
        <translation>Para sair do programa, clique em “Sair” no menu “Arquivo”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window.</extracomment>
        <translation>Obrigado por usar os Cartões de Matemática Zorbly 1.0. Divirta-se praticando!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Cartões de Matemática Zorbly 1.0 - Ajuda</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window.</extracomment>
        <translation>Cartões de Matemática Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>VERSION 1.0</source>
        <extracomment>Version line at the bottom right: one line of 169 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>VERSÃO 1.0</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_accessibility.cpp" line="+36"/>
        <source>Top number</source>
        <translation>Número de cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Operação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom number</source>
        <translation>Número de baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the answer and press Enter</source>
        <translation>Digite a resposta e aperte Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The answer to the card, on the answer card</source>
        <translation>A resposta do cartão, no cartão-resposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <translation>Embaixo do cartão: confere sua resposta e mostra o próximo cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turns the card over to show its answer</source>
        <translation>Vira o cartão para mostrar a resposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, under the card</source>
        <translation>Voltar, embaixo do cartão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and empties your answer</source>
        <translation>Desvira o cartão e apaga sua resposta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous top number</source>
        <translation>Número de cima anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous operator</source>
        <translation>Operação anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous bottom number</source>
        <translation>Número de baixo anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your previous answer</source>
        <translation>Sua resposta anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer right</source>
        <translation>Resposta anterior certa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer wrong</source>
        <translation>Resposta anterior errada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous card verdict</source>
        <translation>Resultado do cartão anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <translation>Mostra o cartão anterior, sua resposta e se estava certa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hides the previous card</source>
        <translation>Esconde o cartão anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Countdown</source>
        <translation>Contagem regressiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <translation>Tempo que falta, em segundos. Digite um tempo e aperte Enter para começar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the drill with a new card</source>
        <translation>Começa a prática com um cartão novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the countdown for a while</source>
        <translation>Para o tempo por um momento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lets the countdown go on</source>
        <translation>Deixa o tempo continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the game and clears the card and the score</source>
        <translation>Encerra o jogo e apaga o cartão e a pontuação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds %1 to your answer</source>
        <translation>Digita %1 na sua resposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <translation>No teclado da tela: confere sua resposta e mostra o próximo cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empties your answer</source>
        <translation>Apaga sua resposta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <translation>No teclado da tela: vira o cartão para mostrar a resposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, on the keypad</source>
        <translation>Voltar, no teclado da tela</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <translation>Desvira o cartão e mantém sua resposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <translation>Embaixo do teclado da tela: confere sua resposta e mostra o próximo cartão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts a new game</source>
        <translation>Começa um jogo novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The arrow keys choose another operation</source>
        <translation>As setas escolhem outra operação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Addition</source>
        <translation>Operação: adição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Subtraction</source>
        <translation>Operação: subtração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Multiplication</source>
        <translation>Operação: multiplicação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Division</source>
        <translation>Operação: divisão</translation>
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
        <translation>Número de cima até</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top numbers go from 0 up to this number</source>
        <translation>Os números de cima vão de 0 até este número</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom number range</source>
        <translation>Número de baixo até</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom numbers go from 0 up to this number</source>
        <translation>Os números de baixo vão de 0 até este número</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answers</source>
        <translation>Respostas certas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answers</source>
        <translation>Respostas erradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <translation>Abre o site do criador, como Ajuda &gt; Site</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 right, %2 wrong.</source>
        <translation>Acertos: %1. Erros: %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer card: %1 equals %2</source>
        <translation>Cartão-resposta: %1 é igual a %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback on a right answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Muito bem, você acertou!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback on a wrong answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Ops! Essa não deu certo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>ACERTOS  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>ERROS  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+73"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>Você acertou!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card; %1 is the answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>A resposta certa era:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+98"/>
        <location filename="../src/drill/form4_menus.cpp" line="+61"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred.</extracomment>
        <translation>Cartão-resposta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred.</extracomment>
        <translation>Cartão anterior</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Tempo em segundos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Adição</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Subtração</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Divisão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number: one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Número de cima</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number: one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Número de baixo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Virar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Hide Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Esconder o anterior</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Ver o anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <extracomment>Button that starts the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Iniciar</translation>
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
        <translation>Pausar</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Resposta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Próximo cartão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text; %1 right answers, %2 wrong ones.</extracomment>
        <translation>Acertos: %1. Erros: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text when no answer was wrong; %1 right answers, %2 wrong ones (0).</extracomment>
        <translation>Muito bem! Você acertou todas! Acertos: %1. Erros: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name.</extracomment>
        <translation>Vamos jogar Vortalon?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; the arrow keys and the &apos;Game&apos; menu by their names.</extracomment>
        <translation>Parabéns, você acertou todas e pode jogar Vortalon! Use as setas “esquerda” e “direita” do teclado para se mover e a seta “para cima” para atirar. Você tem 10 disparos: quantas vezes vai acertar a nave inimiga? Boa sorte! Você pode desligar o Vortalon no menu “Jogo”.</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-15"/>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Off </source>
        <extracomment>The same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Button</source>
        <translation>Botão Pausa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <comment>menu item that clears the score</comment>
        <translation>Zerar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vortalon Game</source>
        <translation>Jogo Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Sound</source>
        <translation>Som do Vortalon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Média</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box.</extracomment>
        <translation>Sobre os Cartões de Matemática Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box; %1 is the version line, such as &quot;VERSION 1.0&quot;.</extracomment>
        <translation>Cartões de Matemática Zorbly  %1</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <location filename="../src/platform/accessibility.cpp" line="+305"/>
        <source>plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <translation>vezes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by</source>
        <translation>dividido por</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+119"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <translation>Cartões de Matemática Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>“Número de cima” precisa ser um número, por exemplo 10. Mude e tente de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>“Número de baixo” precisa ser um número, por exemplo 10. Mude e tente de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>“Número de cima” precisa estar entre -32768 e 32767. Mude e tente de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>“Número de baixo” precisa estar entre -32768 e 32767. Mude e tente de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <translation>Com esses números, alguns resultados passariam de 32767. Escolha números menores e tente de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <translation>Com esses números, alguns resultados seriam menores que -32768. Escolha números mais perto de 0 e tente de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <translation>Com esses números não dá para fazer nenhum cartão, porque o número de cima nunca pode ser tão grande quanto o de baixo. Mude os números e tente de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <translation>Para a divisão, “Número de cima” precisa ser pelo menos 3 e “Número de baixo” pelo menos 1. Mude os números e tente de novo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <translation>Não deu para fazer nenhum cartão com esses números. Tente outros, por exemplo 10 e 10.</translation>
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
