<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Keys</name>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Húr választása</source>
        <translation>choose the string (String)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kör választása</source>
        <translation>choose the circular membrane (Circle)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Téglalap választása</source>
        <translation>choose the rectangular membrane (Rectangle)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont fel</source>
        <translation>one more x node line (node on the string)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>x csomóvonal / csomópont le</source>
        <translation>one x node line fewer</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal fel</source>
        <translation>one more y node line</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>y csomóvonal le</source>
        <translation>one y node line fewer</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók fel</source>
        <translation>one more circular node</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Körcsomók le</source>
        <translation>one circular node fewer</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó fel</source>
        <translation>larger amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Amplitudó le</source>
        <translation>smaller amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás fel (lassabb)</source>
        <translation>more slowdown (slower)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Lassítás le (gyorsabb)</source>
        <translation>less slowdown (faster)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Folyamatos lejátszás</source>
        <translation>play continuously (Play)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Egy lépés (megállít, majd léptet)</source>
        <translation>one step (Step): stops, then steps</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>Kilépés</source>
        <translation>quit (Quit)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a billentyűk listája</source>
        <translation>this list of keys</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>nagyítás</source>
        <translation>zoom in</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>kicsinyítés</source>
        <translation>zoom out</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>eredeti méret</source>
        <translation>original size</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép másolása</source>
        <translation>copy the picture</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>a kép mentése</source>
        <translation>save the picture</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp"/>
        <source>pontos módusok be / ki (valódi dob, valódi frekvenciák)</source>
        <translation>exact modes on / off (a real drum, true frequencies)</translation>
    </message>
    <message>
        <location filename="../src/anim/KeyActions.cpp" line="35"/>
        <source>hang be / ki (a módus hangja lejátszás közben)</source>
        <translation>sound on or off (the mode's pitch while it plays)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="7"/>
        <source>Jelmagyarázat</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="11"/>
        <source>Piros</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="11"/>
        <source>a nyugalmi sík fölött</source>
        <translation>above the rest plane</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="12"/>
        <source>Kék</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="12"/>
        <source>a nyugalmi síkon vagy alatta</source>
        <translation>on the rest plane or below it</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="13"/>
        <source>Amplitudó</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="14"/>
        <source>a legnagyobb kitérés, a modell egységeiben</source>
        <translation>the peak displacement, in the model's units</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="15"/>
        <source>Lassítás</source>
        <translation>Slowdown</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="16"/>
        <source>szünet két képkocka között, ms-ban: a nagyobb lassabb</source>
        <translation>the pause between two frames, in ms: larger is slower</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="17"/>
        <source>Csomóvonal, csomópont</source>
        <translation>Node line, node</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="18"/>
        <source>ahol a test nyugalomban marad; a számuk irányonként</source>
        <translation>where the body stays at rest; their number in each direction</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="19"/>
        <source>Húr</source>
        <translation>String</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="20"/>
        <source>a két végén rögzített rezgő húr, csomópontjaival</source>
        <translation>a vibrating string held at both ends, with its nodes</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="21"/>
        <source>Kör</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="22"/>
        <source>a szélén rögzített kör alakú membrán, csomóvonalakkal és körcsomókkal</source>
        <translation>a circular membrane held at its rim, with node lines and circular nodes</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="23"/>
        <source>Téglalap</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="24"/>
        <source>a szélén rögzített téglalap alakú membrán, x és y csomóvonalakkal</source>
        <translation>a rectangular membrane held at its edges, with node lines across x and y</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="25"/>
        <source>Kép</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/anim/HelpLegend.cpp" line="25"/>
        <source>egy periódus 16 képkockában (0–15)</source>
        <translation>one period in 16 frames (0–15)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="10"/>
        <source>Nagyítás</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="11"/>
        <source>Kicsinyítés</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="12"/>
        <source>Eredeti méret</source>
        <translation>Original size</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="13"/>
        <source>A kép másolása</source>
        <translation>Copy the picture</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="14"/>
        <source>A kép mentése</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="15"/>
        <source>Pontos módusok</source>
        <translation>Exact modes</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="16"/>
        <source>Hang</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="17"/>
        <source>Súgó</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/anim/MenuEntries.cpp" line="18"/>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, a képek memóriája felszabadult. (Egy böngészőlapot a program nem zárhat be.)</source>
        <translation>Playback stopped and the pictures&apos; memory was released. (A page cannot close its browser tab.)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Újraindítás</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>Letöltés kérve: %1</source>
        <translation>Download requested: %1</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A lejátszás leállt, nincs mit menteni</source>
        <translation>Playback has stopped; there is nothing to save</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A kép a vágólapon</source>
        <translation>Picture copied</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>A böngésző nem engedte a másolást</source>
        <translation>The browser refused to copy</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke %2 lehet, nem %3; az alapérték marad</source>
        <translation>%1 takes %2, not %3; its default is used</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>ismeretlen paraméter: %1; a paraméterek: %2</source>
        <translation>unknown parameter %1; the parameters are %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 többször szerepel; egyszer adja meg, értéke %2 lehet; az alapérték marad</source>
        <translation>%1 is given more than once; give it once, with %2; its default is used</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 értéke körnél 0 vagy 1 lehet (string és rectangle alakzatnál 0 és 10 között), nem %2; az alapérték marad</source>
        <translation>%1 takes 0 or 1 with the circle (0 to 10 with string or rectangle), not %2; its default is used</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>… és még %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>string, circle vagy rectangle</source>
        <translation>string, circle or rectangle</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám (körnél 0 vagy 1)</source>
        <translation>a whole number from 0 to 10 (0 or 1 with the circle)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>0 és 10 közötti egész szám</source>
        <translation>a whole number from 0 to 10</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 vagy 5 és 500 közötti, öttel osztható szám</source>
        <translation>1 or a multiple of 5 from 5 to 500</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>10 és 200 közötti, tízzel osztható szám (ezredmásodperc)</source>
        <translation>a multiple of 10 from 10 to 200 (milliseconds)</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>1 és %1 közötti egész szám vagy fit</source>
        <translation>a whole number from 1 to %1, or fit</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>%1 vagy %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>designed vagy exact</source>
        <translation>designed or exact</translation>
    </message>
    <message>
        <location filename="../web/page.js"/>
        <source>on vagy off</source>
        <translation>on or off</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../src/anim/Panel.cpp"/>
        <source>; pontos módusok: %1</source>
        <translation>; exact modes: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="138"/>
        <source>Kép</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="263"/>
        <source>húr</source>
        <translation>string</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="264"/>
        <source>csomópont: %1</source>
        <translation>nodes: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="267"/>
        <source>kör alakú membrán</source>
        <translation>circular membrane</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="268"/>
        <source>x csomóvonal: %1, y csomóvonal: %2, körcsomók: %3</source>
        <translation>x node lines: %1, y node lines: %2, circular nodes: %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="274"/>
        <source>téglalap alakú membrán</source>
        <translation>rectangular membrane</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="275"/>
        <source>x csomóvonal: %1, y csomóvonal: %2</source>
        <translation>x node lines: %1, y node lines: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="281"/>
        <source>Állóhullám, %1; %2; amplitudó: %3; %7. kép (0–%8); %6</source>
        <translation>Standing wave, %1; %2; amplitude: %3; frame %7 (0–%8); %6</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="286"/>
        <source>folyamatos lejátszás</source>
        <translation>playing</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="287"/>
        <source>megállítva</source>
        <translation>stopped</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="24"/>
        <source>Kitérés</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="25"/>
        <source>Kitérés = f ( x , t )</source>
        <translation>Displacement = f ( x , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp" line="26"/>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Displacement = f ( x , y , t )</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1 harmonic — f = %2</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>(%1, %2) módus — f = %3</source>
        <translation>(%1, %2) mode — f = %3</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>nem valós idejű</source>
        <translation>not to scale</translation>
    </message>
    <message>
        <location filename="../src/ui/Language.cpp"/>
        <source>,</source>
        <extracomment>the decimal separator of the frequency ratio, as in 2,295</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../src/ui/Form1.cpp" line="69"/>
        <source>Folyamatos</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="71"/>
        <source>Egy lépés</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="77"/>
        <source>Lassítás</source>
        <translation>Slowdown</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="84"/>
        <source>Amplitudó</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="89"/>
        <source>Húr</source>
        <translation>String</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="91"/>
        <source>Kör</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="93"/>
        <source>Téglalap           </source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="100"/>
        <location filename="../src/ui/Form1.cpp" line="316"/>
        <location filename="../src/ui/Form1.cpp" line="328"/>
        <source>x csomóvonal</source>
        <translation>x node lines</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="107"/>
        <location filename="../src/ui/Form1.cpp" line="317"/>
        <location filename="../src/ui/Form1.cpp" line="329"/>
        <source>y csomóvonal</source>
        <translation>y node lines</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="114"/>
        <source>Körcsomók: </source>
        <translation>Circular nodes: </translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="119"/>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="137"/>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="306"/>
        <source>x csomópont</source>
        <translation>x nodes</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="318"/>
        <location filename="../src/ui/Form1.cpp" line="330"/>
        <source>Körcsomók</source>
        <translation>Circular nodes</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="538"/>
        <source>Quelmora: billentyűk</source>
        <translation>Quelmora: keys</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs írási jog a mappához</source>
        <translation>no permission to write into the folder</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a művelet nem engedélyezett</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa nem létezik</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>az útvonal egy része nem mappa</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég hely a lemezen</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a lemez csak olvasható</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a fájl túl nagy</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>nincs elég memória</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>a mappa útvonala túl hosszú</source>
        <translation>the folder&apos;s path is too long</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>írási hiba a lemezen</source>
        <translation>the disk failed to write</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>váratlan hiba (%1)</source>
        <translation>unexpected error (%1)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentve: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Mentés sikertelen: %1 (%2)</source>
        <translation>Saving failed: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: be</source>
        <translation>Sound: on</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Hang: ki</source>
        <translation>Sound: off</translation>
    </message>
    <message>
        <location filename="../src/ui/Form1.cpp" line="0"/>
        <source>Nincs hang (%1); a program hang nélkül fut tovább</source>
        <translation>No sound (%1); the program goes on without it</translation>
    </message>
</context>
<context>
    <name>TSpinButton</name>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="35"/>
        <source>fel</source>
        <translation>up</translation>
    </message>
    <message>
        <location filename="../src/ui/SpinButton.cpp" line="36"/>
        <source>le</source>
        <translation>down</translation>
    </message>
</context>
</TS>
