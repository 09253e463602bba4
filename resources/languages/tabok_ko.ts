<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TfmMain</name>
    <message>
        <location filename="../forms/umain.ui" line="+8"/>
        <location filename="../../main/umain.cpp" line="+145"/>
        <source>Tabok Janggi</source>
        <translation>Tabok Janggi</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Han</source>
        <translation>한</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+73"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+73"/>
        <location line="+136"/>
        <location line="+96"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Cho</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+436"/>
        <source>&amp;New Game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+434"/>
        <source>&amp;Edit Setup</source>
        <translation>배치 편집(&amp;E)</translation>
    </message>
    <message>
        <location line="-424"/>
        <location line="+458"/>
        <source>&amp;Begin</source>
        <translation>시작(&amp;B)</translation>
    </message>
    <message>
        <location line="-448"/>
        <location line="+488"/>
        <source>&amp;Reset Game</source>
        <translation>다시 시작(&amp;R)</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+448"/>
        <source>&amp;Pass</source>
        <translation>한수쉼(&amp;P)</translation>
    </message>
    <message>
        <location line="-438"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+403"/>
        <source>&amp;Move Now</source>
        <translation>즉시 착수(&amp;M)</translation>
    </message>
    <message>
        <location line="-393"/>
        <location line="+398"/>
        <source>&amp;Switch Players</source>
        <translation>선수 교체(&amp;S)</translation>
    </message>
    <message>
        <location line="-358"/>
        <source>Tabok PGN Replay</source>
        <translation>타복 PGN 재생</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&lt;&lt; First</source>
        <translation>&lt;&lt; 처음</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt; Prev</source>
        <translation>&lt; 이전</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last &gt;&gt;</source>
        <translation>마지막 &gt;&gt;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Game</source>
        <translation>기보</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Protocol</source>
        <translation>통신 기록</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>go</source>
        <translation>go</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Load PGN</source>
        <translation>PGN 불러오기(&amp;L)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save PGN</source>
        <translation>PGN 저장(&amp;S)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Settings</source>
        <translation>설정(&amp;T)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Analysis Mode</source>
        <translation>분석 모드(&amp;A)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Prev Move</source>
        <translation>이전 수</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Move</source>
        <translation>다음 수</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back &amp;Here</source>
        <translation>여기로 되돌리기(&amp;H)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rotate 180°</source>
        <translation>180° 회전</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eval Graph</source>
        <translation>형세 그래프</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../main/umain.cpp" line="-35"/>
        <location line="+73"/>
        <source>Engine not connected</source>
        <translation>엔진이 연결되지 않음</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Are you sure to quit?</source>
        <translation>정말 끝내시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ucommon</name>
    <message>
        <source>Rule : janggicasual = bigjang ignored</source>
        <translation>규칙 : janggicasual = 빅장 무시</translation>
    </message>
    <message>
        <source>Rule : janggitraditional = bigjang allowed</source>
        <translation>규칙 : janggitraditional = 빅장 인정</translation>
    </message>
    <message>
        <source>Rule : janggimodern = bigjang ignored, piece counting</source>
        <translation>규칙 : janggimodern = 빅장 무시, 기물 점수 계산</translation>
    </message>
    <message>
        <source>Rule : janggi = bigjang allowed, piece counting</source>
        <translation>규칙 : janggi = 빅장 인정, 기물 점수 계산</translation>
    </message>
    <message>
        <source>Rule : unknown = suppose to be janggicasual</source>
        <translation>규칙 : 알 수 없음 = janggicasual로 간주</translation>
    </message>
    <message>
        <source>Cho won</source>
        <translation>초 승리</translation>
    </message>
    <message>
        <source>Han won</source>
        <translation>한 승리</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>무승부</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>미완료</translation>
    </message>
    <message>
        <source>Max %s cores</source>
        <translation>최대 %s 코어</translation>
    </message>
    <message>
        <source>Name is too short(minimum length is 2)</source>
        <translation>이름이 너무 짧습니다(최소 2자)</translation>
    </message>
</context>
</TS>
