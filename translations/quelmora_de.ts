<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>die Saite wählen (Saite)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>die kreisförmige Membran wählen (Kreis)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>die rechteckige Membran wählen (Rechteck)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>eine x-Knotenlinie mehr (Knoten auf der Saite)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>eine x-Knotenlinie weniger</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>eine y-Knotenlinie mehr</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>eine y-Knotenlinie weniger</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>ein Knotenkreis mehr</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>ein Knotenkreis weniger</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>größere Amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>kleinere Amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>stärkere Zeitlupe (langsamer)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>schwächere Zeitlupe (schneller)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>fortlaufend abspielen (Abspielen)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>ein Schritt (Schritt): hält an, dann schrittweise</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>beenden (Ende)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>diese Liste der Tasten</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>vergrößern</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>verkleinern</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>das Bild kopieren</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>das Bild speichern</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>exakte Moden ein / aus (echte Trommel, echte Frequenzen)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="0"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>Ton ein / aus (bei der Wiedergabe klingt die Mode in ihrer Tonhöhe)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Jelmagyarázat</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Piros</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi sík fölött</source>
        <translation>über der Ruhelage</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kék</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>in der Ruhelage oder darunter</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Amplitudó</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>die größte Auslenkung, in den Einheiten des Modells</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Lassítás</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>die Pause zwischen zwei Bildern, in ms: größer ist langsamer</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Knotenlinie, Knoten</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>wo der Körper in Ruhe bleibt; ihre Anzahl in jeder Richtung</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Húr</source>
        <translation>Saite</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>eine an beiden Enden eingespannte schwingende Saite, mit ihren Knoten</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kör</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>eine am Rand eingespannte kreisförmige Membran, mit Knotenlinien und Knotenkreisen</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Téglalap</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>eine an den Rändern eingespannte rechteckige Membran, mit Knotenlinien in x und y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>Kép</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="0"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>eine Periode in 16 Bildern (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Nagyítás</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kicsinyítés</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Eredeti méret</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép másolása</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>A kép mentése</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Súgó</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Kilépés</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Pontos módusok</source>
        <translation>Exakte Moden</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="0"/>
        <source>Hang</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)</source>
        <translation>Die Wiedergabe ist beendet, der Speicher der Bilder freigegeben. (Eine Seite kann ihren Browser-Tab nicht schließen.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Download angefordert: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Die Wiedergabe ist beendet; es gibt nichts zu speichern</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>Der Browser hat das Kopieren verweigert</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 nimmt %2, nicht %3; der Standardwert bleibt</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>unbekannter Parameter %1; die Parameter sind %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 ist mehrfach angegeben; einmal angeben, mit %2; der Standardwert bleibt</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 nimmt beim Kreis 0 oder 1 (bei string und rectangle 0 bis 10), nicht %2; der Standardwert bleibt</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle oder rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>eine ganze Zahl von 0 bis 10 (beim Kreis 0 oder 1)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>eine ganze Zahl von 0 bis 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 oder ein Vielfaches von 5 von 5 bis 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>ein Vielfaches von 10 von 10 bis 200 (Millisekunden)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>eine ganze Zahl von 1 bis %1 oder fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed oder exact</translation>
    </message>
    <message>
        <location filename="../web/page.js" line="0"/>
        <source>on vagy off</source>
        <translation>on oder off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>Saite</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>Knoten: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>kreisförmige Membran</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>x-Knotenlinien: %1, y-Knotenlinien: %2, Knotenkreise: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>rechteckige Membran</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>x-Knotenlinien: %1, y-Knotenlinien: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Stehende Welle, %1; %2; Amplitude: %3; Bild %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>fortlaufende Wiedergabe</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Auslenkung = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Auslenkung = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; exakte Moden: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1. Harmonische — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>Mode (%1, %2) — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>nicht in Echtzeit</translation>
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
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Zeitlupe</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>Saite</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>x-Knotenlinien</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>y-Knotenlinien</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Knotenkreise: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>x-Knoten</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Knotenkreise</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: Tasten</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>keine Schreibberechtigung für den Ordner</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>der Vorgang ist nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>der Pfad des Ordners ist zu lang</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>unerwarteter Fehler (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Speichern fehlgeschlagen: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Ton: ein</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>Kein Ton (%1); das Programm läuft ohne Ton weiter</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>auf</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>ab</translation>
    </message>
</context>
</TS>
