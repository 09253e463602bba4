<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TfmMain</name>
    <message>
        <source>Engine not connected</source>
        <translation>엔진이 연결되지 않았습니다</translation>
    </message>
</context>
</TS>
