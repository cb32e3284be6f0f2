// The launcher's own texts, each written once: the window's, its message boxes' and the tool
// runs' (Slovak). Per-game window texts are in ui/view/games.h and the tool cards in
// ui/view/tool_cards.h, beside the layout they go with; texts with numbers in them are built by
// ui/view/number_texts.h.
#pragma once

// --- the window, and the caption of the launcher's own message boxes ---
inline constexpr const char* textWindowTitle = "Kavrin Game Launcher";

// --- header ---
inline constexpr const char* textBrandTitle = "KAVRIN";
inline constexpr const char* textBrandSubtitle = "GAME LAUNCHER";
inline constexpr const char* textSteamReady = "STEAM KLIENT PRIPRAVENÝ";
inline constexpr const char* textSteamMissing = "STEAM SA OTVORÍ PRI SPUSTENÍ";

// --- sidebar ---
inline constexpr const char* textGamesLabel = "HRY";
inline constexpr const char* textMenuLabel = "PONUKA";
inline constexpr const char* textOverview = "PREHĽAD"; // menu button and page label
inline constexpr const char* textMenuTools = "SLOVENČINA + TAB";
inline constexpr const char* textMenuWeb = "KAVRIN WEB";
inline constexpr const char* textStatusLabel = "STAV HRY";
inline constexpr const char* textSidebarNote = "Steam integrácia · bez cracku";

// --- update button (the version is appended or put in front where the label needs it) ---
inline constexpr const char* textUpdateChecking = "AKTUALIZÁCIE · KONTROLUJEM…";
inline constexpr const char* textUpdateUpToDate = " · AKTUÁLNA VERZIA";
inline constexpr const char* textUpdateAvailable = "NOVÁ VERZIA v";
inline constexpr const char* textUpdateFailed = " · SKONTROLOVAŤ UPDATE";
inline constexpr const char* textUpdateIdle = " · AKTUALIZÁCIE";

// --- footer ---
inline constexpr const char* textRefreshRunning = "● Obnovujem LIVE stav serverov…";
inline constexpr const char* textRefreshIdle = "● Automatické obnovenie serverov je aktívne";
inline constexpr const char* textCredit = "Tolvane Dev Team · kavrin";

// --- overview ---
inline constexpr const char* textLaunchNoteTitle = "Oficiálny Steam klient";
inline constexpr const char* textLaunchNote =
    "Launcher iba odovzdá spustenie Steamu. Neupravuje VAC ani herné DLL.";
inline constexpr const char* textStatServersLabel = "SERVERY ONLINE";
inline constexpr const char* textStatServersNote = "LIVE A2S stav";
inline constexpr const char* textStatPlayersLabel = "HRÁČI";
inline constexpr const char* textStatPlayersNote = "na Kavrin serveroch";
inline constexpr const char* textStatPingLabel = "PRIEMERNÝ PING";
inline constexpr const char* textStatPingNote = "iba online servery";
inline constexpr const char* textQuickConnect = "RÝCHLE PRIPOJENIE";
inline constexpr const char* textOverviewInfoTitle = "CS2 VETVA JE PRIPRAVENÁ NA ROZŠÍRENIE";
inline constexpr const char* textOverviewInfoText =
    "Ďalšie CS2 servery sa budú zobrazovať v tejto kategórii bez miešania s Counter-Strike 1.6.";

// --- servers page ---
inline constexpr const char* textServersLabel = "KAVRIN LIVE";
inline constexpr const char* textRefreshButton = "OBNOVIŤ STAV SERVEROV";
inline constexpr const char* textColumnServer = "SERVER";
inline constexpr const char* textColumnMap = "MAPA";
inline constexpr const char* textColumnPlayers = "HRÁČI";
inline constexpr const char* textColumnPing = "PING";
inline constexpr const char* textServersInfoTitle = "SAMOSTATNÁ CS2 KATEGÓRIA";
inline constexpr const char* textServersInfoText =
    "CS2 už nie je iba tlačidlo pri CS 1.6. Má vlastný prehľad, vlastné servery a vlastné "
    "rozšírenia.";

// --- server rows ---
inline constexpr const char* textNone = "—"; // no value: players and ping unknown, no ping yet
inline constexpr const char* textRowChecking = "Kontrolujem…";
inline constexpr const char* textRowOffline = "offline";
inline constexpr const char* textRowCheckingLine = "Kontrolujem stav…";
inline constexpr const char* textRowOfflineLine = "Server je momentálne offline";
inline constexpr const char* textConnect = "PRIPOJIŤ";
inline constexpr const char* textCancelWait = "ZRUŠIŤ ČAKANIE"; // the row's button during a slot wait

// --- joining a full server: the question's answers (the question and the footer's notices carry
// a name and numbers: ui/view/number_texts.h) ---
inline constexpr const char* textWaitForSlot = "Počkať na miesto";
inline constexpr const char* textJoinAnyway = "Pripojiť aj tak";
inline constexpr const char* textCancel = "Zrušiť";

// --- the player card (a server's player list, on demand) ---
inline constexpr const char* textPlayersTitle = "HRÁČI NA SERVERI";
inline constexpr const char* textPlayersLoading = "Načítavam hráčov…";
inline constexpr const char* textPlayersEmpty = "Na serveri nie sú žiadni hráči.";
inline constexpr const char* textPlayersUnavailable = "Server zoznam hráčov neposiela.";
inline constexpr const char* textPlayersMore = "Ďalší hráči: ";  // the count follows
inline constexpr const char* textPlayerScore = "skóre";          // a reader's "name, skóre S, čas T"
inline constexpr const char* textPlayerTime = "čas";
// The card's line under its header: "Ďalšia mapa: de_nuke · Zostáva: 12:34", or the part known.
inline constexpr const char* textRulesNextMap = "Ďalšia mapa: "; // the next map follows
inline constexpr const char* textRulesTimeLeft = "Zostáva: ";    // the time left follows
inline constexpr const char* textRulesJoin = " · ";

// --- screen readers: a button's default action, as Windows names it in Slovak ---
inline constexpr const char* textPressAction = "Stlačiť";

// --- tools page ---
inline constexpr const char* textToolsLabel = "COUNTER-STRIKE 1.6";
inline constexpr const char* textToolsHeading = "Slovenčina, TAB a kontrola klienta";
inline constexpr const char* textToolsDescription =
    "Nástroje sú oddelené od CS2 a zasahujú iba do našej CS 1.6 lokalizácie a Kavrin TAB "
    "konfigurácie.";
// In its place under Wine with a Linux player's native Counter-Strike 1.6: the community's
// script is a Windows PowerShell script for a Windows game folder.
inline constexpr const char* textToolsNeedWindows =
    "Oprava Kavrin TAB a kontrola klienta potrebujú Windows: s linuxovým CS 1.6 cez Wine "
    "nefungujú.";

// --- message boxes of the shell actions ---
inline constexpr const char* textHandOverFailed =
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.";
inline constexpr const char* textFolderBoxTitle = "Priečinok hry";
inline constexpr const char* textFolderMissing =
    "Counter-Strike 1.6 priečinok nebol automaticky nájdený. Nainštaluj hru cez Steam alebo "
    "slovenský Setup Kavrin.";

// --- tool runs: the refusals, the time-out, and each tool's title and outcomes ---
inline constexpr const char* textToolBusy =
    "Jedna servisná operácia už prebieha. Počkaj na jej dokončenie.";
inline constexpr const char* textToolNoGame = "Counter-Strike 1.6 nebol nájdený.";
inline constexpr const char* textToolNoScript =
    "Nástroj Kavrin nebol nájdený. Nainštaluj VAZ-IR Erade 1.7.1 z Kavrin.";
inline constexpr const char* textToolTimedOut =
    "Operácia trvala príliš dlho a bola bezpečne ukončená. Skontroluj Kavrin_INSTALL.log a skús "
    "to znova.";
inline constexpr const char* textRepairTitle = "Kavrin TAB";
inline constexpr const char* textRepairSucceeded = "Kavrin TAB bol úspešne opravený.";
inline constexpr const char* textRepairFailed = "Oprava TABu zlyhala. Skontroluj Kavrin_INSTALL.log.";
inline constexpr const char* textCheckTitle = "Kontrola klienta";
inline constexpr const char* textCheckSucceeded = "Slovenská lokalizácia aj Kavrin TAB sú v poriadku.";
inline constexpr const char* textCheckFailed =
    "Kontrola našla problém. Použi Opraviť Kavrin TAB alebo spusti Setup znova.";
