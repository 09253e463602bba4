<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TGameOptionsPanel</name>
    <message>
        <location filename="../forms/ugameoptions.ui" line="+15"/>
        <source>Janggi rule</source>
        <translation>장기 규칙</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Timer</source>
        <translation>제한 시간</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>5 min</source>
        <translation>5분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10 min</source>
        <translation>10분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 min</source>
        <translation>20분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>25 min</source>
        <translation>25분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>35 min</source>
        <translation>35분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>40 min</source>
        <translation>40분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>45 min</source>
        <translation>45분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>50 min</source>
        <translation>50분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>55 min</source>
        <translation>55분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>60 min</source>
        <translation>60분</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>CPU cores</source>
        <translation>CPU 코어</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Search depth</source>
        <translation>탐색 깊이</translation>
    </message>
</context>
<context>
    <name>TGibReader</name>
    <message>
        <location filename="../../common/ugibreader.cpp" line="+255"/>
        <source>Error : not all %s moves are read.</source>
        <translation>오류 : %s수를 모두 읽지 못했습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error : the game has no result tag, so its moves cannot be found.</source>
        <translation>오류 : 대국결과 태그가 없어서 기보의 수를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error : the number of moves &quot;%s&quot; is not a whole number.</source>
        <translation>오류 : 총수 &quot;%s&quot;는 정수가 아닙니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error : the game has more than %d moves.</source>
        <translation>오류 : 기보의 수가 %d수를 넘습니다.</translation>
    </message>
</context>
<context>
    <name>TPgnReader</name>
    <message>
        <location filename="../../common/upgnreader.cpp" line="+6"/>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading done.</source>
        <translation>불러오기 완료.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failure.</source>
        <translation>불러오기 실패.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>illegal move #%d %s</source>
        <translation>잘못된 수 #%d %s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading failure due to an illegal move #%d %s.</source>
        <translation>잘못된 수 #%d %s 때문에 불러오지 못했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The first passmove is ignored</source>
        <translation>첫 한수쉼은 건너뜁니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %s moves</source>
        <translation>%s수 읽는 중</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading failure: the record has more than %d moves, the most a record holds.</source>
        <translation>불러오기 실패: 기보의 수가 기보에 담을 수 있는 최대치인 %d수보다 많습니다.</translation>
    </message>
    <message>
        <source>Loading failure: the file is empty.</source>
        <translation>불러오기 실패: 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Loading failure: the record gives no start position (its FEN tag is missing or empty).</source>
        <translation>불러오기 실패: 기보에 시작 국면이 없습니다 (FEN 태그가 없거나 비어 있습니다).</translation>
    </message>
    <message>
        <source>Loading failure: this start position cannot be read:
%s</source>
        <translation>불러오기 실패: 이 시작 국면을 읽을 수 없습니다:
%s</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <location filename="../forms/uabout.ui" line="+14"/>
        <source>About Tabok</source>
        <translation>타복 정보</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>A Janggi UI for the Fairy-Stockfish</source>
        <translation>Fairy-Stockfish용 장기 UI</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>타복는 스톡피쉬 장기 엔진을 위한 무료 UI입니다.

개발 및 테스트 환경
* 운영체제 - Windows 7/10/11 64bit
* 장기엔진 - Fairy-Stockfish 11.2 ~ 14.0.1 XQ LB

적용 가능한 장기 규칙
* janggi = 점수제 및 빅장 있음
* janggimodern = 점수제 및 빅장 없음
* janggitraditional = 승부제 및 빅장 있음
* janggicasual = 승부제 및 빅장 없음

참고
* 반복수와 빅장 같은 장기 규칙은 엔진의 구현을 따릅니다.
* 엔진이 세 번 반복된 국면을 무승부로 판정하지 못하고 승자를 선언할 수 있습니다.
* 빅장을 피해야 하는 일부 박보 문제는 janggitraditional 규칙에서만 바르게 동작합니다.
* janggitraditional 규칙에서는 빅장 국면으로 끝난 대국을 종료로 인식하지 못할 수 있습니다.
* 프로그램이 끝난 대국을 인식하지 못하면 모든 수가 잘못된 수로 표시됩니다.
* 오프닝 북과 엔드게임 테이블은 제공하지 않습니다.
* XBoard 프로토콜만 지원하며 UCI는 지원하지 않습니다.
* Windows 화면 배율이 100%가 아니면 창이 흐리게 보일 수 있습니다.

라이센스
* 장기엔진 - Fairy-Stockfish (WebAssembly), GNU GPL v3
* 한글 글꼴 - Noto Sans CJK, Noto Serif CJK, SIL Open Font License 1.1
* 영문 글꼴 - DejaVu Fonts, Bitstream Vera 글꼴 라이선스
* 장기판, 기물, 로고 그림 - 타복 장기 자체 제작</source>
        <translation>타복는 스톡피쉬 장기 엔진을 위한 무료 UI입니다.

개발 및 테스트 환경
* 운영체제 - Windows 7/10/11 64bit
* 장기엔진 - Fairy-Stockfish 11.2 ~ 14.0.1 XQ LB

적용 가능한 장기 규칙
* janggi = 점수제 및 빅장 있음
* janggimodern = 점수제 및 빅장 없음
* janggitraditional = 승부제 및 빅장 있음
* janggicasual = 승부제 및 빅장 없음

참고
* 반복수와 빅장 같은 장기 규칙은 엔진의 구현을 따릅니다.
* 엔진이 세 번 반복된 국면을 무승부로 판정하지 못하고 승자를 선언할 수 있습니다.
* 빅장을 피해야 하는 일부 박보 문제는 janggitraditional 규칙에서만 바르게 동작합니다.
* janggitraditional 규칙에서는 빅장 국면으로 끝난 대국을 종료로 인식하지 못할 수 있습니다.
* 프로그램이 끝난 대국을 인식하지 못하면 모든 수가 잘못된 수로 표시됩니다.
* 오프닝 북과 엔드게임 테이블은 제공하지 않습니다.
* XBoard 프로토콜만 지원하며 UCI는 지원하지 않습니다.
* Windows 화면 배율이 100%가 아니면 창이 흐리게 보일 수 있습니다.

라이센스
* 장기엔진 - Fairy-Stockfish (WebAssembly), GNU GPL v3
* 한글 글꼴 - Noto Sans CJK, Noto Serif CJK, SIL Open Font License 1.1
* 영문 글꼴 - DejaVu Fonts, Bitstream Vera 글꼴 라이선스
* 장기판, 기물, 로고 그림 - 타복 장기 자체 제작</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../dialogs/uabout.cpp" line="+34"/>
        <source>release date %s</source>
        <translation>출시일 %s</translation>
    </message>
</context>
<context>
    <name>TfmEvalGraph</name>
    <message>
        <location filename="../forms/uevalgraph.ui" line="+20"/>
        <source>Evaluation Graph</source>
        <translation>형세 그래프</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invert</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>View2</source>
        <translation>보기2</translation>
    </message>
</context>
<context>
    <name>TfmGameOver</name>
    <message>
        <location filename="../forms/ugameover.ui" line="+14"/>
        <source>Game Over</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <location filename="../forms/umain.ui" line="+14"/>
        <location filename="../../main/umain.cpp" line="+207"/>
        <location filename="../../main/umain_pictures.cpp" line="+171"/>
        <location filename="../../main/umain_settings.cpp" line="+212"/>
        <location filename="../../main/umessage.h" line="+9"/>
        <source>Tabok Janggi</source>
        <translation>Tabok Janggi</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Han</source>
        <translation>한</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+69"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+69"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Cho</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+464"/>
        <source>&amp;New Game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <location line="-454"/>
        <location line="+462"/>
        <source>&amp;Edit Setup</source>
        <translation>배치 편집(&amp;E)</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+457"/>
        <source>&amp;Begin</source>
        <translation>시작(&amp;B)</translation>
    </message>
    <message>
        <location line="-447"/>
        <location line="+462"/>
        <source>&amp;Reset Game</source>
        <translation>다시 시작(&amp;R)</translation>
    </message>
    <message>
        <location line="-452"/>
        <location line="+447"/>
        <source>&amp;Pass</source>
        <translation>한수쉼(&amp;P)</translation>
    </message>
    <message>
        <location line="-420"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back</source>
        <translation>무르기</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+397"/>
        <source>&amp;Move Now</source>
        <translation>즉시 착수(&amp;M)</translation>
    </message>
    <message>
        <location line="-387"/>
        <location line="+392"/>
        <source>&amp;Switch Players</source>
        <translation>선수 교체(&amp;S)</translation>
    </message>
    <message>
        <location line="-343"/>
        <source>Tabok PGN Replay</source>
        <translation>타복 PGN 재생</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&lt;&lt; First</source>
        <translation>&lt;&lt; 처음</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt; Prev</source>
        <translation>&lt; 이전</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Last &gt;&gt;</source>
        <translation>마지막 &gt;&gt;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Game</source>
        <translation>기보</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Protocol</source>
        <translation>통신 기록</translation>
    </message>
    <message>
        <location line="+244"/>
        <source>&amp;Eval Graph</source>
        <translation>형세 그래프(&amp;E)</translation>
    </message>
    <message>
        <location line="-188"/>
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
        <location line="+22"/>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;PGN</source>
        <translation>PGN(&amp;P)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;Load PGN</source>
        <translation>PGN 불러오기(&amp;L)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Save PGN</source>
        <translation>PGN 저장(&amp;S)</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>&amp;Settings</source>
        <translation>설정(&amp;T)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;Analysis Mode</source>
        <translation>분석 모드(&amp;A)</translation>
    </message>
    <message>
        <location line="+15"/>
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
        <location line="+31"/>
        <source>Rotate 180°</source>
        <translation>180° 회전</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <location filename="../../main/umain.cpp" line="-33"/>
        <location filename="../../main/umain_faults.cpp" line="+84"/>
        <source>Engine not connected</source>
        <translation>엔진이 연결되지 않음</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Are you sure to quit?</source>
        <translation>정말 끝내시겠습니까?</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The engine stopped</source>
        <translation>엔진이 멈춤</translation>
    </message>
    <message>
        <location filename="../../main/umain_commands.cpp" line="+48"/>
        <source>Your score is less than opponent&apos;s score. pass anyway?</source>
        <translation>상대보다 점수가 낮습니다. 그래도 한수쉼 하시겠습니까?</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>Do you really want to reset this game?</source>
        <translation>정말 이 게임을 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../main/umain_controls.cpp" line="+114"/>
        <source>Cho to move</source>
        <translation>초 차례</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cho is thinking ...</source>
        <translation>초 생각 중 ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Han is thinking ...</source>
        <translation>한 생각 중 ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Han to move</source>
        <translation>한 차례</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click [begin] to play</source>
        <translation>[시작]을 눌러 대국을 시작하세요</translation>
    </message>
    <message>
        <location filename="../../main/umain_settings.cpp" line="+4"/>
        <source>Cannot create the folder %1.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot read the file %1.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot write the file %1: %2</source>
        <translation>파일 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../../main/umain_record.cpp" line="+14"/>
        <source>Han passed...</source>
        <translation>한이 한수쉼...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cho passed...</source>
        <translation>초가 한수쉼...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw by successive pass moves</source>
        <translation>연속 한수쉼으로 무승부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw by Bigjang or by Repetition</source>
        <translation>빅장 또는 반복수로 무승부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Engine wins</source>
        <translation>엔진 승리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mate in %d moves</source>
        <translation>%d수 후 외통</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mated in %d moves</source>
        <translation>%d수 후 외통 당함</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game Over</source>
        <translation>게임 종료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game is unfinished.</source>
        <translation>게임이 끝나지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Game record is full</source>
        <translation>기보가 가득 찼습니다</translation>
    </message>
    <message>
        <location filename="../../main/umain_mouse.cpp" line="+13"/>
        <source>&lt; Illegal move: %1 of %2</source>
        <translation>&lt; 잘못된 수: %2의 %1</translation>
    </message>
    <message>
        <location filename="../../main/umain_engine.cpp" line="+14"/>
        <source>Tabok Janggi for &quot;%s&quot;</source>
        <translation>&quot;%s&quot;용 Tabok Janggi</translation>
    </message>
    <message>
        <location filename="../../main/umain_pictures.cpp" line="-156"/>
        <source>A picture could not be loaded: %1</source>
        <translation>그림을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures on show are kept.</source>
        <translation>지금 보이는 그림을 그대로 씁니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first board and piece set are used instead.</source>
        <translation>대신 첫 번째 장기판과 기물 세트를 씁니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A plain board without pieces is shown instead.</source>
        <translation>대신 기물 없는 빈 장기판을 보여 줍니다.</translation>
    </message>
    <message>
        <location filename="../../main/umain_faults.cpp" line="+2"/>
        <source>The engine does not answer</source>
        <translation>엔진이 응답하지 않음</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Successive pass moves: Cho %1, Han %2 points</source>
        <translation>연속 한수쉼: 초 %1점, 한 %2점</translation>
    </message>
    <message>
        <location filename="../../main/umain_gib.cpp" line="+18"/>
        <source>Total %d games in the gib file.</source>
        <translation>gib 파일에 모두 %d개의 대국이 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Janggi Dosa Replay</source>
        <translation>장기도사 기보 재생</translation>
    </message>
    <message>
        <source>Loading failure: no game was found in the GIB file.</source>
        <translation>불러오기 실패: GIB 파일에서 대국을 찾지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../main/umain_pgn.cpp" line="+19"/>
        <source>%s saved.</source>
        <translation>%s 저장됨.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create save directory</source>
        <translation>저장 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabok PGN replay mode</source>
        <translation>타복 PGN 재생 모드</translation>
    </message>
    <message>
        <source>... %d more lines of the file are not shown.</source>
        <translation>... 파일의 나머지 %d줄은 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Loading failure: the file is neither a PGN (.pgn) nor a GIB (.gib) file.</source>
        <translation>불러오기 실패: 이 파일은 PGN(.pgn) 파일도 GIB(.gib) 파일도 아닙니다.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Save game as</source>
        <translation>대국을 다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All file(*.*)</source>
        <translation>모든 파일(*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Janggi PGN file(*.pgn)</source>
        <translation>장기 PGN 파일(*.pgn)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Load Janggi PGN file</source>
        <translation>장기 PGN 파일 불러오기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Janggi files (*.pgn *.gib)</source>
        <translation>모든 장기 파일 (*.pgn *.gib)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tabok PGN file (*.pgn)</source>
        <translation>타복 PGN 파일 (*.pgn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dosa GIB file (*.gib)</source>
        <translation>도사 GIB 파일 (*.gib)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>TfmMakeSetup</name>
    <message>
        <location filename="../forms/umakesetup.ui" line="+14"/>
        <source>Make Setup</source>
        <translation>배치 편집</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Next turn is</source>
        <translation>먼저 둘 차례</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+147"/>
        <source>Cho</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="-131"/>
        <location line="+147"/>
        <source>Han</source>
        <translation>한</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>&amp;Save FEN</source>
        <translation>FEN 저장(&amp;S)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Load FEN</source>
        <translation>FEN 열기(&amp;L)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Clear</source>
        <translation>비우기(&amp;C)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Rotate</source>
        <translation>회전(&amp;R)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FEN :</source>
        <translation>FEN :</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>You will play</source>
        <translation>내가 둘 편</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../dialogs/umakesetup.cpp" line="+21"/>
        <source>Janggi FEN file (*.fen)</source>
        <translation>장기 FEN 파일 (*.fen)</translation>
    </message>
    <message>
        <location line="+253"/>
        <source>Failed to create save directory</source>
        <translation>저장 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save Janggi FEN as</source>
        <translation>장기 FEN 다른 이름으로 저장</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open Janggi FEN file</source>
        <translation>장기 FEN 파일 열기</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Its first line holds no position that can be read.</source>
        <translation>첫 줄에 읽을 수 있는 배치가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TfmSelectGib</name>
    <message>
        <location filename="../forms/uselectgib.ui" line="+14"/>
        <source>Select a game</source>
        <translation>대국 선택</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No</source>
        <translation>번호</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cho</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Han</source>
        <translation>한</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ChoSetup</source>
        <translation>초차림</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HanSetup</source>
        <translation>한차림</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moves</source>
        <translation>수</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Event</source>
        <translation>대회</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../dialogs/uselectgib.cpp" line="+41"/>
        <source>Sorry. Handicapped game is not supported yet.</source>
        <translation>죄송합니다. 접장기는 아직 지원하지 않습니다.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Tabok Janggi</source>
        <translation>Tabok Janggi</translation>
    </message>
</context>
<context>
    <name>TfmSelectSetup</name>
    <message>
        <location filename="../forms/uselectsetup.ui" line="+6"/>
        <source>Select Setup</source>
        <translation>셋업 선택</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play Cho</source>
        <translation>초 두기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Play Han</source>
        <translation>한 두기</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Play Bakbo</source>
        <translation>박보 두기</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>You will play</source>
        <translation>내가 둘 편</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cho</source>
        <translation>초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han</source>
        <translation>한</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../dialogs/uselectsetup.cpp" line="+24"/>
        <source>Game not selected</source>
        <translation>게임이 선택되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>TfmSettings</name>
    <message>
        <location filename="../forms/usettings.ui" line="+6"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Janggi Rule Default</source>
        <translation>장기 규칙 기본값</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stockfish Default</source>
        <translation>스톡피시 기본값</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Board</source>
        <translation>장기판</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Board Image</source>
        <translation>장기판 그림</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Board Size</source>
        <translation>장기판 크기</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Piece Set</source>
        <translation>기물 세트</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Auto Rotate</source>
        <translation>자동 회전</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <location filename="../forms/usplash.ui" line="+14"/>
        <source>Tabok Janggi</source>
        <translation>Tabok Janggi</translation>
    </message>
</context>
<context>
    <name>ucommon</name>
    <message>
        <location filename="../../common/ucommon.cpp" line="+230"/>
        <source>Rule : janggicasual = bigjang ignored</source>
        <translation>규칙 : janggicasual = 빅장 무시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule : janggitraditional = bigjang allowed</source>
        <translation>규칙 : janggitraditional = 빅장 인정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule : janggimodern = bigjang ignored, piece counting</source>
        <translation>규칙 : janggimodern = 빅장 무시, 기물 점수 계산</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule : janggi = bigjang allowed, piece counting</source>
        <translation>규칙 : janggi = 빅장 인정, 기물 점수 계산</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule : unknown = suppose to be janggicasual</source>
        <translation>규칙 : 알 수 없음 = janggicasual로 간주</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cho won</source>
        <translation>초 승리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han won</source>
        <translation>한 승리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw</source>
        <translation>무승부</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unfinished</source>
        <translation>미완료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max %s cores</source>
        <translation>최대 %s 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is too short(minimum length is 2)</source>
        <translation>이름이 너무 짧습니다(최소 2자)</translation>
    </message>
</context>
</TS>
