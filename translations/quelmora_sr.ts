<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>изабери жицу (Жица)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>изабери кружну мембрану (Круг)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>изабери правоугаону мембрану (Правоуг.)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>једна x чворна линија више (чвор на жици)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>једна x чворна линија мање</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>једна y чворна линија више</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>једна y чворна линија мање</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>један кружни чвор више</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>један кружни чвор мање</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>већа амплитуда</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>мања амплитуда</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>веће успоравање (спорије)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>мање успоравање (брже)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>непрекидан приказ (Покрени)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>један корак (Корак): заустави, па корача</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>излаз (Излаз)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>овај списак тастера</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>увећај</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>умањи</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>изворна величина</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>копирај слику</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>сачувај слику</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>тачни модови укљ. / искљ. (прави бубањ, праве фреквенције)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="0"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>звук укљ. / искљ. (мод звучи својом висином током приказа)</translation>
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
        <translation>Црвено</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi sík fölött</source>
        <translation>изнад равни равнотеже</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kék</source>
        <translation>Плаво</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>у равни равнотеже или испод ње</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Amplitudó</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>највећа елонгација, у јединицама модела</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Lassítás</source>
        <translation>Успоравање</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>пауза између два кадра, у ms: веће је спорије</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Чворна линија, чвор</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>где тело остаје у миру; њихов број у сваком правцу</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Húr</source>
        <translation>Жица</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>жица која осцилује, учвршћена на оба краја; на њој су чворови</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kör</source>
        <translation>Круг</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>кружна мембрана учвршћена по ободу; на њој су чворне линије и кружни чворови</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Téglalap</source>
        <translation>Правоуг.</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>правоугаона мембрана учвршћена по ивицама, са чворним линијама по x и y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kép</source>
        <translation>Слика</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>једна периода у 16 кадрова (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Nagyítás</source>
        <translation>Увећај</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kicsinyítés</source>
        <translation>Умањи</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Eredeti méret</source>
        <translation>Изворна величина</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép másolása</source>
        <translation>Копирај слику</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép mentése</source>
        <translation>Сачувај слику</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Súgó</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kilépés</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Pontos módusok</source>
        <translation>Тачни модови</translation>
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
        <translation>Приказ је заустављен, меморија слика је ослобођена. (Страница не може да затвори своју картицу прегледача.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Почни поново</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Преузимање затражено: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Приказ је заустављен; нема шта да се сачува</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Слика је копирана</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>Прегледач је одбио копирање</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 може бити %2, не %3; остаје подразумевана вредност</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>непознат параметар %1; параметри су %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 је наведен више пута; наведите га једном, са %2; остаје подразумевана вредност</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 код круга може бити 0 или 1 (код string и rectangle од 0 до 10), не %2; остаје подразумевана вредност</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… и још %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle или rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>цео број од 0 до 10 (код круга 0 или 1)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>цео број од 0 до 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 или умножак броја 5 од 5 до 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>умножак броја 10 од 10 до 200 (милисекунде)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>цео број од 1 до %1 или fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed или exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="0"/>
        <source>on vagy off</source>
        <translation>on или off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Слика</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>жица</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>чворови: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>кружна мембрана</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>x чворне линије: %1, y чворне линије: %2, кружни чворови: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>правоугаона мембрана</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>x чворне линије: %1, y чворне линије: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Стојећи талас, %1; %2; амплитуда: %3; слика %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>непрекидан приказ</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>заустављено</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Елонгација</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Елонгација = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Елонгација = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; тачни модови: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1. хармоник — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>мод (%1, %2) — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>није у стварном времену</translation>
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
        <translation>Покрени</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Корак</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Успоравање</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>Жица</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Круг</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Правоуг.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>x чворне линије</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>y чворне линије</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Кружни чворови: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>x чворови</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Кружни чворови</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: тастери</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>нема дозволе за упис у фасциклу</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>операција није дозвољена</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>фасцикла не постоји</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>део путање није фасцикла</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>диск је пун</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>диск је само за читање</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>датотека је превелика</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>нема довољно меморије</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>путања фасцикле је предугачка</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>грешка при упису на диск</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>неочекивана грешка (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Сачувано: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Чување није успело: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Звук: укључен</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Звук: искључен</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>Нема звука (%1); програм наставља без њега</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>горе</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>доле</translation>
    </message>
</context>
</TS>
