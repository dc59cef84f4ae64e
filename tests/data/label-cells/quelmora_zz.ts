<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation whose axis label has characters the label font lacks. -->
<TS version="2.1" language="ja" sourcelanguage="hu">
<context>
    <name>Picture</name>
    <message>
        <source>Kitérés</source>
        <translation>変位</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , t )</source>
        <translation>変位 = f ( x , t )</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>変位 = f ( x , y , t )</translation>
    </message>
    <message>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1 harmonic — f = %2</translation>
    </message>
    <message>
        <source>(%1, %2) módus — f = %3</source>
        <translation>(%1, %2) mode — f = %3</translation>
    </message>
    <message>
        <source>nem valós idejű</source>
        <translation>not to scale</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
</context>
</TS>
