<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message>
        <location filename="../src/game/form1.cpp" line="+107"/>
        <source>Game Over! You hit the spaceship %1 of the time</source>
        <extracomment>Message at the end of the game&apos;s shots; %1 is the hit percentage, such as &quot;30%&quot;.</extracomment>
        <translation>Игра окончена! В цель попали %1 твоих выстрелов.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You blew up! Continue to practice your Zorbly Math Flashcards to play Vortalon again!</source>
        <extracomment>Message when the enemy beam meets the player&apos;s ship.</extracomment>
        <translation>Твой корабль взорвался! Продолжай тренироваться с «Карточками по математике Zorbly», чтобы снова сыграть в «Ворталон»!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Thanks for playing Vortalon</source>
        <extracomment>Caption of the game&apos;s end messages.</extracomment>
        <translation>Спасибо за игру в «Ворталон»</translation>
    </message>
    <message>
        <location filename="../src/game/form1_accessibility.cpp" line="+33"/>
        <source>Play field</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your ship</source>
        <translation>Твой корабль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrow keys move it, the Up arrow key shoots</source>
        <translation>Стрелки влево и вправо двигают его, стрелка вверх стреляет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy ship</source>
        <translation>Вражеский корабль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your missile</source>
        <translation>Твоя ракета</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enemy beam</source>
        <translation>Вражеский луч</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shots fired</source>
        <translation>Выстрелы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 10 shots</source>
        <translation>У тебя 10 выстрелов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/game/form1_controls.cpp" line="+112"/>
        <source>Hits</source>
        <extracomment>Caption over the hits counter: one line of 57 px, Arial 9.75 pt bold.</extracomment>
        <translation>В цель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit percentage</source>
        <translation>Процент попаданий</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shot %1.</source>
        <translation>Выстрел %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hit! 1 hit.</source>
        <extracomment>Spoken by the screen reader at a hit; %n is the number of hits so far, 2 to 10.</extracomment>
        <translation>Попадание! 1 попадание.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Hit! %n hits.</source>
        <translation>
            <numerusform>Попадание! %n попадание.</numerusform>
            <numerusform>Попадание! %n попадания.</numerusform>
            <numerusform>Попадание! %n попаданий.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/game/form1_controls.cpp" line="-58"/>
        <source>Vortalon Reward Game - Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the reward game&apos;s window.</extracomment>
        <translation>Призовая игра «Ворталон» — Карточки по математике Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shots Fired</source>
        <extracomment>Caption over the shots counter: one line of 89 px, Arial 9.75 pt bold.</extracomment>
        <translation>Выстрелы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hit Percentage</source>
        <extracomment>Caption over the hit percentage: two lines of 89 px, Arial 9.75 pt bold, wrapped at blanks.</extracomment>
        <translation>Процент попаданий</translation>
    </message>
</context>
<context>
    <name>Form2ZFC</name>
    <message>
        <location filename="../src/help/form2zfc.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0 is a great way to practice Addition, Subtraction, Multiplication and Division math skills and is 
designed for use with windows, versions 98 and higher.</source>
        <extracomment>First paragraph of the help window, a box of 617 px, MS Sans Serif 8.25 pt, wrapped at blanks.</extracomment>
        <translation>«Карточки по математике Zorbly 1.0» — отличный способ потренироваться в сложении, вычитании, умножении и делении. Программа создана для Windows, начиная с версии 98.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simply select which skill you would like to practice, then set the timer and click on the &quot;Start&quot; button to  begin your math 
practice.  Problems are randomly generated in a traditional flashcard format.  After you are finished, your score will be 
displayed.  If you get them all right, you get to play the Vortalon video game.  This was designed as an incentive to 
motivate students to practice their math skills often and to enjoy a reward if they do well.  You have 10 shots to shoot at the 
spaceship so be sure to aim and don&apos;t waste your shots.  The game ends after you have used all 10 shots.                                </source>
        <extracomment>Help window paragraph. The button is &quot;Start&quot; on the drill window.</extracomment>
        <translation>Выбери, что хочешь потренировать, установи время и нажми кнопку «Старт», чтобы начать. Примеры выпадают случайно, на карточках, как в школе. В конце ты увидишь свой результат. Если всё верно, можно поиграть в видеоигру «Ворталон». Она нужна, чтобы тебе хотелось тренироваться чаще и чтобы за успех тебя ждала награда. У тебя 10 выстрелов по кораблю, так что целься хорошо и не трать их зря. Игра заканчивается, когда все 10 выстрелов сделаны.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Click on the &quot;Flip&quot; or &quot;Answer&quot; button to show the answer card or disable the answer in the &quot;Options&quot;  menu at the top of the 
application.</source>
        <extracomment>Help window paragraph, naming the buttons &quot;Flip&quot; and &quot;Answer&quot; and the &quot;Options&quot; menu.</extracomment>
        <translation>Нажми «Ответ», чтобы увидеть карточку с ответом, или отключи её в меню «Настройки» вверху окна.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click on the &quot;Show Previous Card&quot; button to show the previous card.</source>
        <extracomment>Help window paragraph, naming the button &quot;Show Previous Card&quot;.</extracomment>
        <translation>Нажми «Показать предыдущую», чтобы увидеть предыдущую карточку.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Disable the timer feature if you like under the &quot;Options&quot; menu.</source>
        <extracomment>Help window paragraph, naming the &quot;Options&quot; menu.</extracomment>
        <translation>Если хочешь, таймер можно отключить в меню «Настройки».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To exit the program, click on &quot;Exit&quot; under the &quot;File&quot; menu.</source>
        <extracomment>Help window paragraph, naming the menu item &quot;Exit&quot; and the &quot;File&quot; menu.</extracomment>
        <translation>Чтобы выйти из программы, выбери «Выход» в меню «Файл».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Thank you for using Zorbly Math Flashcards 1.0, and have fun practicing your math!</source>
        <extracomment>Last paragraph of the help window.</extracomment>
        <translation>Спасибо, что занимаешься с «Карточками по математике Zorbly 1.0»! Тренируйся с удовольствием!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zorbly Math Flashcards 1.0 - Help</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Карточки по математике Zorbly 1.0 — Справка</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <location filename="../src/drill/form4.cpp" line="+41"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <extracomment>Title of the drill window, the program&apos;s main window.</extracomment>
        <translation>Карточки по математике Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>VERSION 1.0</source>
        <extracomment>Version line at the bottom right: one line of 169 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>ВЕРСИЯ 1.0</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_accessibility.cpp" line="+36"/>
        <source>Top number</source>
        <translation>Верхнее число</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operator</source>
        <translation>Знак действия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bottom number</source>
        <translation>Нижнее число</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Твой ответ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the answer and press Enter</source>
        <translation>Введи ответ и нажми Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer</source>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The answer to the card, on the answer card</source>
        <translation>Ответ к карточке, на карточке с ответом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Under the card: checks your answer and shows the next card</source>
        <translation>Под карточкой: проверяет ответ и показывает следующую карточку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turns the card over to show its answer</source>
        <translation>Переворачивает карточку и показывает ответ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, under the card</source>
        <translation>Назад, под карточкой</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and empties your answer</source>
        <translation>Переворачивает карточку обратно и стирает ответ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous top number</source>
        <translation>Предыдущее верхнее число</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous operator</source>
        <translation>Предыдущий знак действия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous bottom number</source>
        <translation>Предыдущее нижнее число</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your previous answer</source>
        <translation>Твой предыдущий ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer right</source>
        <translation>Предыдущий ответ верный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous answer wrong</source>
        <translation>Предыдущий ответ неверный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous card verdict</source>
        <translation>Итог предыдущей карточки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the card before this one, your answer to it and whether it was right</source>
        <translation>Показывает предыдущую карточку, твой ответ и был ли он верным</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hides the previous card</source>
        <translation>Скрывает предыдущую карточку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Countdown</source>
        <translation>Обратный отсчёт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time left in seconds. Type a time and press Enter to start</source>
        <translation>Оставшееся время в секундах. Введи время и нажми Enter, чтобы начать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the drill with a new card</source>
        <translation>Начинает тренировку с новой карточки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the countdown for a while</source>
        <translation>Ненадолго останавливает отсчёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lets the countdown go on</source>
        <translation>Продолжает отсчёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stops the game and clears the card and the score</source>
        <translation>Останавливает игру и стирает карточку и результат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds %1 to your answer</source>
        <translation>Дописывает цифру %1 в ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: checks your answer and shows the next card</source>
        <translation>На экранной клавиатуре: проверяет ответ и показывает следующую карточку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empties your answer</source>
        <translation>Стирает ответ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the keypad: turns the card over to show its answer</source>
        <translation>На экранной клавиатуре: переворачивает карточку и показывает ответ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back, on the keypad</source>
        <translation>Назад, на экранной клавиатуре</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turns the card back to its front and keeps your answer</source>
        <translation>Переворачивает карточку обратно и оставляет ответ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Below the keypad: checks your answer and shows the next card</source>
        <translation>Под экранной клавиатурой: проверяет ответ и показывает следующую карточку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts a new game</source>
        <translation>Начинает новую игру</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The arrow keys choose another operation</source>
        <translation>Стрелки выбирают другое действие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Addition</source>
        <translation>Действие: сложение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Subtraction</source>
        <translation>Действие: вычитание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Multiplication</source>
        <translation>Действие: умножение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operation: Division</source>
        <translation>Действие: деление</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>0 to</source>
        <translation>от 0 до</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top number range</source>
        <translation>Верхнее число до</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Top numbers go from 0 up to this number</source>
        <translation>Верхние числа идут от 0 до этого числа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom number range</source>
        <translation>Нижнее число до</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom numbers go from 0 up to this number</source>
        <translation>Нижние числа идут от 0 до этого числа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Right answers</source>
        <translation>Верные ответы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answers</source>
        <translation>Неверные ответы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the maker&apos;s web site, as Help &gt; Website does</source>
        <translation>Открывает сайт автора, как Справка &gt; Сайт</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 right, %2 wrong.</source>
        <translation>%1 верно, %2 неверно.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer card: %1 equals %2</source>
        <translation>Карточка с ответом: %1 равно %2</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_answers.cpp" line="+63"/>
        <source>Good job..you got it right!!</source>
        <extracomment>Feedback on a right answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Молодец, правильно!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Oops..you missed that one.</source>
        <extracomment>Feedback on a wrong answer, over the card: one line of 217 px minus margins, Arial 9.75 pt bold.</extracomment>
        <translation>Ой, здесь ошибка.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RIGHT  %1</source>
        <extracomment>Counter of right answers at the top; %1 is the count. One line of 145 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>ВЕРНО  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>WRONG  %1</source>
        <extracomment>Counter of wrong answers at the top; %1 is the count. One line of 137 px minus margins, Arial 15.75 pt bold, with room for a two-digit count.</extracomment>
        <translation>ОШИБКИ  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_cards.cpp" line="+73"/>
        <source>You were right!</source>
        <extracomment>Verdict on the previous card: one line of 185 px minus margins, Arial 9 pt bold.</extracomment>
        <translation>Ответ был верный!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Correct Answer was:  %1</source>
        <extracomment>Verdict on the previous card; %1 is the answer, up to 6 characters (-32768). One line of 185 px minus margins, Arial 9 pt bold: with a three-digit answer it must still fit.</extracomment>
        <translation>Правильный ответ:  %1</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_controls.cpp" line="+98"/>
        <location filename="../src/drill/form4_menus.cpp" line="+61"/>
        <source>Answer Card</source>
        <extracomment>Title over the turned card: one line of 201 px, Arial 14.25 pt bold, centred.</extracomment>
        <translation>Карточка с ответом</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Previous Card</source>
        <extracomment>Title of the previous-card panel: one line of 97 px, MS Sans Serif 8.25 pt bold, centred.</extracomment>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter Time in Seconds</source>
        <extracomment>Caption over the countdown box, where the child types the playing time: one line of 137 px, Arial 8.25 pt bold, centred.</extracomment>
        <translation>Время в секундах</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Addition</source>
        <extracomment>Label of the option button for sums: one line of 97 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Сложение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subtraction</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Вычитание</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Multiplication</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Умножение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Division</source>
        <extracomment>Label of an option button: one line of 105 px, MS Sans Serif 12 pt bold.</extracomment>
        <translation>Деление</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Top Number Range</source>
        <extracomment>Caption over the box with the largest top number: one line of 113 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Верхнее число</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom Number Range</source>
        <extracomment>Caption over the box with the largest bottom number: one line of 121 px, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Нижнее число</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Next</source>
        <extracomment>Button under the card that checks the answer: 41 px wide, MS Sans Serif 8.25 pt. Very short!</extracomment>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>under the card</comment>
        <extracomment>Button under the card that turns it back to its front: 73 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Flip</source>
        <extracomment>Button under the card that turns it over to show the answer: 49 px wide, MS Sans Serif 8.25 pt.</extracomment>
        <translation>Ответ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Hide Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Скрыть предыдущую</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show Previous Card</source>
        <extracomment>Button: 161 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Показать предыдущую</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start</source>
        <extracomment>Button that starts the drill: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play</source>
        <extracomment>Button that lets a paused countdown go on: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <extracomment>Button that holds the countdown: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>Button that ends the game: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter</source>
        <extracomment>Keypad button that checks the answer, as the Enter key does: 89 px wide, Arial 15.75 pt bold.</extracomment>
        <translation>Ввод</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that empties the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Стереть</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>Keypad button that turns the card over to show the answer: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Ответ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <comment>keypad</comment>
        <extracomment>Keypad button that turns the card back to its front: 65 px wide, Arial 9.75 pt bold.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next Card</source>
        <extracomment>Button that checks the answer and shows the next card: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Следующая</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Game</source>
        <extracomment>Button that starts a new game: 137 px wide, Arial 12 pt bold.</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_countdown.cpp" line="+42"/>
        <source>Game Over</source>
        <extracomment>Caption of the score box at the end of a timed game.</extracomment>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score is:   %1 Right and %2 Wrong</source>
        <extracomment>Score box text; %1 right answers, %2 wrong ones.</extracomment>
        <translation>Верных ответов: %1. Ошибок: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Great Job! You got them all right! Your score is:  %1 Right and %2 Wrong</source>
        <extracomment>Score box text when no answer was wrong; %1 right answers, %2 wrong ones (0).</extracomment>
        <translation>Отлично! Всё верно! Верных ответов: %1. Ошибок: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you ready to play Vortalon?</source>
        <extracomment>Caption of the box before the reward game; Vortalon is the game&apos;s name.</extracomment>
        <translation>Сыграем в «Ворталон»?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congratulations, you got them all right so you get to play Vortalon.  Use the &apos;left&apos; and &apos;right&apos; arrow keys on your keyboard to move left and right and use the &apos;up&apos; arrow key on your keyboard to shoot, you have 10 shots to see how many times you can hit the enemy spaceship, Good Luck! You can disable the Vortalon Game under the &apos;Game&apos; menu.</source>
        <extracomment>Text of the box before the reward game; the arrow keys and the &apos;Game&apos; menu by their names.</extracomment>
        <translation>Поздравляем, всё верно, и ты можешь сыграть в «Ворталон»! Двигайся стрелками «влево» и «вправо», а стреляй стрелкой «вверх». У тебя 10 выстрелов: сколько раз ты попадёшь во вражеский корабль? Удачи! Игру «Ворталон» можно отключить в меню «Игра».</translation>
    </message>
    <message>
        <location filename="../src/drill/form4_menus.cpp" line="-15"/>
        <source>On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Off </source>
        <extracomment>The same as &quot;Off&quot;; the trailing blank is only in the English text.</extracomment>
        <translation>Выключить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause Button</source>
        <translation>Кнопка «Пауза»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <comment>menu item that clears the score</comment>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vortalon Game</source>
        <translation>Игра «Ворталон»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vortalon Sound</source>
        <translation>Звук игры</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow</source>
        <translation>Медленная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fast</source>
        <translation>Быстрая</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>About Zorbly Math Flashcards 1.0</source>
        <extracomment>Caption of the About box.</extracomment>
        <translation>О программе «Карточки по математике Zorbly 1.0»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zorbly Math Flashcards  %1</source>
        <extracomment>Text of the About box; %1 is the version line, such as &quot;VERSION 1.0&quot;.</extracomment>
        <translation>Карточки по математике Zorbly  %1</translation>
    </message>
</context>
<context>
    <name>accessibility</name>
    <message>
        <location filename="../src/platform/accessibility.cpp" line="+305"/>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>times</source>
        <translation>умножить на</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>divided by</source>
        <translation>разделить на</translation>
    </message>
</context>
<context>
    <name>cards</name>
    <message>
        <location filename="../src/logic/cards.cpp" line="+119"/>
        <source>Zorbly Math Flashcards 1.0</source>
        <translation>Карточки по математике Zorbly 1.0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Top Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>В поле «Верхнее число» должно быть число, например 10. Исправь его и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be a number, such as 10. Please change it and try again.</source>
        <translation>В поле «Нижнее число» должно быть число, например 10. Исправь его и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Top Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>В поле «Верхнее число» должно быть число от -32768 до 32767. Исправь его и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Bottom Number Range must be between -32768 and 32767. Please change it and try again.</source>
        <translation>В поле «Нижнее число» должно быть число от -32768 до 32767. Исправь его и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With these ranges some answers would be larger than 32767. Please choose smaller ranges and try again.</source>
        <translation>С такими числами некоторые ответы были бы больше 32767. Выбери числа поменьше и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With these ranges some answers would be smaller than -32768. Please choose ranges closer to 0 and try again.</source>
        <translation>С такими числами некоторые ответы были бы меньше -32768. Выбери числа ближе к 0 и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No card can be made with these ranges, because the top number can never be as large as the bottom number. Please change the ranges and try again.</source>
        <translation>С такими числами карточку не составить: верхнее число никогда не бывает таким же большим, как нижнее. Измени числа и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For Division the Top Number Range must be at least 3 and the Bottom Number Range at least 1. Please change the ranges and try again.</source>
        <translation>Для деления «Верхнее число» должно быть не меньше 3, а «Нижнее число» — не меньше 1. Измени числа и попробуй ещё раз.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No card could be made with these ranges. Please try other ranges, such as 10 and 10.</source>
        <translation>С такими числами не получилось составить карточку. Попробуй другие, например 10 и 10.</translation>
    </message>
</context>
<context>
    <name>msgbox</name>
    <message>
        <location filename="../src/platform/msgbox.cpp" line="+17"/>
        <source>OK</source>
        <extracomment>The button that closes every message box of the program.</extracomment>
        <translation>ОК</translation>
    </message>
</context>
</TS>
