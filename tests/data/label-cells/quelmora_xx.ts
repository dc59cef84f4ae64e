<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation whose membranes' label lacks the frequency's marker. -->
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Picture</name>
    <message>
        <source>Kitérés</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , t )</source>
        <translation>Displacement = f ( x , t )</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , y , t )</source>
        <translation>Displacement = f ( x , y , t )</translation>
    </message>
    <message>
        <source>%1. harmonikus — f = %2</source>
        <translation>%1 harmonic — f = %2</translation>
    </message>
    <message>
        <source>(%1, %2) módus — f = %3</source>
        <translation>(%1, %2) mode — f = f</translation>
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
