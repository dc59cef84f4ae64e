<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>alege coarda (Coardă)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>alege membrana circulară (Cerc)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>alege membrana dreptunghiulară (Dreptunghi)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>încă o linie nodală x (nod pe coardă)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>o linie nodală x mai puțin</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>încă o linie nodală y</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>o linie nodală y mai puțin</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>încă un nod circular</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>un nod circular mai puțin</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>amplitudine mai mare</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>amplitudine mai mică</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>încetinire mai mare (mai lent)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>încetinire mai mică (mai repede)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>redare continuă (Redare)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>un pas (Un pas): oprește, apoi avansează</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>ieșire (Ieșire)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>această listă de taste</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>mărire</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>micșorare</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>dimensiunea originală</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>copiază imaginea</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>salvează imaginea</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>moduri exacte pornite / oprite (tobă reală, frecvențe reale)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="0"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>sunet pornit / oprit (la redare, modul se aude la înălțimea sa)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Jelmagyarázat</source>
        <translation>Legendă</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Piros</source>
        <translation>Roșu</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi sík fölött</source>
        <translation>deasupra planului de echilibru</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kék</source>
        <translation>Albastru</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>în planul de echilibru sau sub el</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Amplitudó</source>
        <translation>Amplitudine</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>deplasarea maximă, în unitățile modelului</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Lassítás</source>
        <translation>Încetinire</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>pauza dintre două cadre, în ms: mai mare înseamnă mai lent</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Linie nodală, nod</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>unde corpul rămâne în repaus; numărul lor pe fiecare direcție</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Húr</source>
        <translation>Coardă</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>o coardă care vibrează, fixată la ambele capete, cu noduri</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kör</source>
        <translation>Cerc</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>o membrană circulară fixată pe margine, cu linii nodale și noduri circulare</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Téglalap</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>o membrană dreptunghiulară fixată pe margini, cu linii nodale după x și y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kép</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>o perioadă în 16 cadre (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Nagyítás</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kicsinyítés</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Eredeti méret</source>
        <translation>Dimensiunea originală</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép másolása</source>
        <translation>Copiază imaginea</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép mentése</source>
        <translation>Salvează imaginea</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Súgó</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kilépés</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Pontos módusok</source>
        <translation>Moduri exacte</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Hang</source>
        <translation>Sunet</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)</source>
        <translation>Redarea s-a oprit, memoria imaginilor a fost eliberată. (O pagină nu își poate închide fila din browser.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Repornire</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Descărcare cerută: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Redarea s-a oprit; nu este nimic de salvat</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Imagine copiată</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>Browserul a refuzat copierea</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 ia %2, nu %3; rămâne valoarea implicită</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>parametru necunoscut %1; parametrii sunt %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 apare de mai multe ori; dați-l o dată, cu %2; rămâne valoarea implicită</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 ia 0 sau 1 la cerc (0 până la 10 la string și rectangle), nu %2; rămâne valoarea implicită</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… și încă %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle sau rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>un număr întreg de la 0 la 10 (la cerc 0 sau 1)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>un număr întreg de la 0 la 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 sau un multiplu de 5 de la 5 la 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>un multiplu de 10 de la 10 la 200 (milisecunde)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>un număr întreg de la 1 la %1 sau fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 sau %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed sau exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="0"/>
        <source>on vagy off</source>
        <translation>on sau off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>coardă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>noduri: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>membrană circulară</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>linii nodale x: %1, linii nodale y: %2, noduri circulare: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>membrană dreptunghiulară</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>linii nodale x: %1, linii nodale y: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Undă staționară, %1; %2; amplitudine: %3; imaginea %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>redare continuă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>oprit</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Deplasare</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Deplasare = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Deplasare = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; moduri exacte: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>armonica %1 — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>modul (%1, %2) — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>nu în timp real</translation>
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
        <translation>Redare</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Încetinire</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Amplitudine</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>Coardă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Cerc</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>linii nodale x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>linii nodale y</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Noduri circulare: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Setări</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>noduri x</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Noduri circulare</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: taste</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>nu există drept de scriere în dosar</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>operația nu este permisă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>dosarul nu există</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>o parte a căii nu este un dosar</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>discul este plin</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>discul este doar pentru citire</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>fișierul este prea mare</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>memorie insuficientă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>calea dosarului este prea lungă</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>eroare de scriere pe disc</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>eroare neașteptată (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Salvat: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Salvarea a eșuat: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Sunet: pornit</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Sunet: oprit</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>Fără sunet (%1); programul continuă fără el</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>sus</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>jos</translation>
    </message>
</context>
</TS>
