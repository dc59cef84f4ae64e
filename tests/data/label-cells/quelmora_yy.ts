<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation that leaves the membranes' formula untranslated. -->
<TS version="2.1" language="de" sourcelanguage="hu">
<context>
    <name>Picture</name>
    <message>
        <source>Kitérés</source>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , t )</source>
        <translation>Auslenkung = f ( x , t )</translation>
    </message>
    <message>
        <source>Kitérés = f ( x , y , t )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
