<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>vybrať strunu (Struna)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>vybrať kruhovú membránu (Kruh)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>vybrať obdĺžnikovú membránu (Obdĺžnik)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>o jednu uzlovú čiaru x viac (uzol na strune)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>o jednu uzlovú čiaru x menej</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>o jednu uzlovú čiaru y viac</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>o jednu uzlovú čiaru y menej</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>o jednu uzlovú kružnicu viac</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>o jednu uzlovú kružnicu menej</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>väčšia amplitúda</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>menšia amplitúda</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>väčšie spomalenie (pomalšie)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>menšie spomalenie (rýchlejšie)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>súvislé prehrávanie (Spustiť)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>jeden krok (Krok): zastaví, potom krokuje</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>ukončiť (Koniec)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>tento zoznam kláves</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>zväčšiť</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>zmenšiť</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>pôvodná veľkosť</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>kopírovať obrázok</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>uložiť obrázok</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>presné módy zap. / vyp. (skutočný bubon, skutočné frekvencie)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="0"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>zvuk zap. / vyp. (počas prehrávania znie mód svojou výškou tónu)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Jelmagyarázat</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Piros</source>
        <translation>Červená</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi sík fölött</source>
        <translation>nad rovnovážnou rovinou</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kék</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>v rovnovážnej rovine alebo pod ňou</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Amplitudó</source>
        <translation>Amplitúda</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>najväčšia výchylka, v jednotkách modelu</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Lassítás</source>
        <translation>Spomalenie</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>pauza medzi dvoma snímkami, v ms: väčšia je pomalšia</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Uzlová čiara, uzol</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>kde teleso zostáva v pokoji; ich počet v každom smere</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Húr</source>
        <translation>Struna</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>kmitajúca struna upevnená na oboch koncoch; má uzly</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kör</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>kruhová membrána upevnená na okraji, s uzlovými čiarami a uzlovými kružnicami</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Téglalap</source>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>obdĺžniková membrána upevnená na okrajoch, s uzlovými čiarami v smere x a y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kép</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>jedna perióda v 16 snímkach (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Nagyítás</source>
        <translation>Zväčšiť</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kicsinyítés</source>
        <translation>Zmenšiť</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Eredeti méret</source>
        <translation>Pôvodná veľkosť</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép másolása</source>
        <translation>Kopírovať obrázok</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép mentése</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Súgó</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Pontos módusok</source>
        <translation>Presné módy</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Hang</source>
        <translation>Zvuk</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)</source>
        <translation>Prehrávanie sa zastavilo, pamäť obrázkov bola uvoľnená. (Stránka nemôže zatvoriť svoju kartu prehliadača.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Spustiť znova</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Sťahovanie vyžiadané: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Prehrávanie sa zastavilo; nie je čo uložiť</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Obrázok skopírovaný</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>Prehliadač kopírovanie odmietol</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 môže byť %2, nie %3; ostáva predvolená hodnota</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>neznámy parameter %1; parametre sú %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 je zadaný viackrát; zadajte ho raz, s hodnotou %2; ostáva predvolená hodnota</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 môže byť pri kruhu 0 alebo 1 (pri string a rectangle 0 až 10), nie %2; ostáva predvolená hodnota</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… a ďalšie %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle alebo rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>celé číslo od 0 do 10 (pri kruhu 0 alebo 1)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>celé číslo od 0 do 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 alebo násobok 5 od 5 do 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>násobok 10 od 10 do 200 (milisekundy)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>celé číslo od 1 do %1 alebo fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 alebo %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed alebo exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="0"/>
        <source>on vagy off</source>
        <translation>on alebo off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>struna</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>uzly: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>kruhová membrána</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>uzlové čiary x: %1, uzlové čiary y: %2, uzlové kružnice: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>obdĺžniková membrána</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>uzlové čiary x: %1, uzlové čiary y: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Stojaté vlnenie, %1; %2; amplitúda: %3; obrázok %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>súvislé prehrávanie</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>zastavené</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Výchylka</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Výchylka = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Výchylka = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; presné módy: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1. harmonická — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>mód (%1, %2) — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>nie v reálnom čase</translation>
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
        <translation>Spustiť</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Krok</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Spomalenie</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Amplitúda</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>Struna</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Obdĺžnik</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>uzlové čiary x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>uzlové čiary y</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Uzlové kružnice: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>uzly x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Uzlové kružnice</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: klávesy</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>do priečinka nie je povolený zápis</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>operácia nie je povolená</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>časť cesty nie je priečinok</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>disk je len na čítanie</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>súbor je príliš veľký</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>nedostatok pamäte</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>cesta k priečinku je príliš dlhá</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>chyba zápisu na disk</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>neočakávaná chyba (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Uložené: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Uloženie zlyhalo: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Zvuk: zap.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Zvuk: vyp.</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>Bez zvuku (%1); program pokračuje bez neho</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>hore</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>dole</translation>
    </message>
</context>
</TS>
