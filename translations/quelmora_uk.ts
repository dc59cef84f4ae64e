<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>вибрати струну (Струна)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>вибрати круглу мембрану (Коло)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>вибрати прямокутну мембрану (Прямок.)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>на одну вузлову лінію x більше (вузол на струні)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>на одну вузлову лінію x менше</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>на одну вузлову лінію y більше</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>на одну вузлову лінію y менше</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>на одне вузлове коло більше</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>на одне вузлове коло менше</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>більша амплітуда</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>менша амплітуда</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>більше уповільнення (повільніше)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>менше уповільнення (швидше)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>безперервне відтворення (Пуск)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>один крок (Крок): зупиняє, потім крокує</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>вихід (Вихід)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>цей список клавіш</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>збільшити</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>зменшити</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>початковий розмір</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>копіювати кадр</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>зберегти кадр</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>точні моди увімк. / вимк. (справжній барабан, справжні частоти)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="0"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>звук увімк. / вимк. (мода звучить своєю висотою під час відтворення)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Jelmagyarázat</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Piros</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi sík fölött</source>
        <translation>над площиною рівноваги</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kék</source>
        <translation>Синій</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>у площині рівноваги або під нею</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Amplitudó</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>найбільше зміщення, в одиницях моделі</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Lassítás</source>
        <translation>Уповільнення</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>пауза між двома кадрами, у мс: більша — повільніше</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Вузлова лінія, вузол</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>де тіло залишається в спокої; їх кількість у кожному напрямку</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Húr</source>
        <translation>Струна</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>струна, що коливається, закріплена на обох кінцях; на ній є вузли</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kör</source>
        <translation>Коло</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>кругла мембрана, закріплена по краю, з вузловими лініями та вузловими колами</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Téglalap</source>
        <translation>Прямок.</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>прямокутна мембрана, закріплена по краях, з вузловими лініями вздовж x та y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kép</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>один період у 16 кадрах (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Nagyítás</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kicsinyítés</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Eredeti méret</source>
        <translation>Початковий розмір</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép másolása</source>
        <translation>Копіювати кадр</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép mentése</source>
        <translation>Зберегти кадр</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Súgó</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kilépés</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Pontos módusok</source>
        <translation>Точні моди</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Hang</source>
        <translation>Звук</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)</source>
        <translation>Відтворення зупинено, пам&apos;ять кадрів звільнено. (Сторінка не може закрити свою вкладку браузера.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Почати знову</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Завантаження запитано: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Відтворення зупинено; нічого зберігати</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Кадр скопійовано</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>Браузер відмовив у копіюванні</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 може бути %2, а не %3; лишається типове значення</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>невідомий параметр %1; параметри: %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 задано кілька разів; задайте його один раз, зі значенням %2; лишається типове значення</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 для кола може бути 0 або 1 (для string і rectangle від 0 до 10), а не %2; лишається типове значення</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… і ще %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle або rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>ціле число від 0 до 10 (для кола 0 або 1)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>ціле число від 0 до 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 або кратне 5 від 5 до 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>кратне 10 від 10 до 200 (мілісекунди)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>ціле число від 1 до %1 або fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed або exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="0"/>
        <source>on vagy off</source>
        <translation>on або off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>струна</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>вузли: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>кругла мембрана</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>вузлові лінії x: %1, вузлові лінії y: %2, вузлові кола: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>прямокутна мембрана</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>вузлові лінії x: %1, вузлові лінії y: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Стояча хвиля, %1; %2; амплітуда: %3; кадр %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>безперервне відтворення</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Зміщення</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Зміщення = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Зміщення = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; точні моди: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>гармоніка %1 — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>мода (%1, %2) — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>не в реальному часі</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>,</source>
        <extracomment>the decimal separator of the frequency ratio, as in 2,295</extracomment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="69"/>
        <source>Folyamatos</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Крок</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Уповільнення</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>Струна</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Коло</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Прямок.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>вузлові лінії x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>вузлові лінії y</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Вузлові кола: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>вузли x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Вузлові кола</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: клавіші</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>немає дозволу на запис у теку</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>операцію не дозволено</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>теки не існує</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>частина шляху не є текою</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>диск заповнено</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>диск лише для читання</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>шлях до теки задовгий</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>помилка запису на диск</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>неочікувана помилка (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Збережено: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Не вдалося зберегти: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Звук: увімк.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Звук: вимк.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>Немає звуку (%1); програма працює далі без нього</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>вгору</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>вниз</translation>
    </message>
</context>
</TS>
