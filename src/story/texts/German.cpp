// Every German text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::German() {
  // This German table is independent of the French one and is built only when this function is
  // first called. The first string of each Achievements pair is an identifier, spelled the same in
  // both languages, and only the second is translated: TrofeoSlime stays as it is while its title
  // becomes "Schleim besiegt". Odd spellings such as TroveoPrimoOmicidio therefore have to stay in
  // step across the languages. In the story, the player and the doctor address each other as
  // "Sie", while the player and the final boss use "du"; new lines in those scenes should keep
  // that split.
  static const LanguageTexts texts{
      // Descri1: end-of-level, pause, weapon panels, gun shop, arena
      .EndLevelCoin = "MÜNZEN GESAMMELT",
      .EndLevelEnemyConteggio = "FEIND ELIMINIERT",
      .EndLevelSkull = "ANZAHL DER TODESFÄLLE",
      .MenuPausaNotifica = "Wenn du zustimmst, geht jeder nicht gespeicherte Fortschritt verloren",
      .SpecialWeapon = "Du Hast Eine Spezialwaffe Freigeschaltet Ab Jetzt Findest Du Sie Im Waffenladen",
      .MessaggioArma = "EIN GESCHENK FÜR DICH",
      .Velocita = "Geschwindigkeit",
      .Danno = "Widerstand",
      .Resistenza = "Schaden",
      .Usura = "Wucher",
      .Abbandona = "VERLASSEN",
      .Equipaggia = "AUSRÜSTEN",
      .ProssimaOndata = "Nächste Welle",
      .AiutoArena = "EIN GESCHENK FÜR DICH! Es könnte Ihnen helfen",
      // DescrizioniUpShoop: the power-up shop
      .DescrizioneDrone = "EINE DROHNE, DIE FEINDE ANGREIFEN KANN",
      .DescrizioneBatteria = "LÄDT DEN AKKU DER DROHNE VOLLSTÄNDIG AUF",
      .DescrizioneCuore = "STELLT DIE ENERGIE EINES HERZENS WIEDER HER",
      .DescrizioneScudo = "EIN SCHILD, DER VOR FEINDLICHEN ANGRIFFEN SCHÜTZT",
      .DescrizioneEMP = "EINE EMP-BOMBE, DIE DIE ZEIT ANHÄLT UND ALLES ZERSTÖRT, WAS SIE TRIFFT",
      .DescrizioneExtralife = "EIN PAKET, DAS DEINE LEBENSENERGIE AUFLÄDT. IST DIE LEISTE VOLL, BEKOMMST DU EIN EXTRA-HERZ",
      .DescrizioneRicarica = "NACHLADEMODUL: DIE AUSGERÜSTETE WAFFE WIRD VOLLSTÄNDIG GELADEN",
      // TutoMaps: the map hint
      .TutoMap = "WENN DU IRGENDWO IM SPIEL FESTSTECKST, TIPPE AUF DIE KARTE, UM ZU SEHEN, WO DU BIST",
      // MenuStart: main menu labels
      .SelezionaLivello = "EBENE AUSWÄHLEN",
      .MiraAssisitita = "Aim Assist",
      .SelezionaPlayer = "SPIELER AUSWÄHLEN",
      .VelocitaSubtitle = "SubtitleSpeed",
      // Messages shown in the popup
      .HelthOff = "Leben bis zum Maximum",
      .DroneHaiGiaUnDrone = "Sie besitzen bereits eine Drohne",
      .DroneCarico = "Die Drohne ist geladen",
      .NoDroni = "Sie müssen keine Drohne laden",
      .PotenziamentoGiaPresente = "Slot-Upgrades voll",
      .ScudoMax = "Maximal abschirmen",
      .ArmaRicarica = "Waffe ausgerüstet und geladen",
      .MessaggioOrda = "Bekämpfe die tödliche Horde!",
      .MesgProxOnda = "Machen Sie sich bereit für die nächste Welle",
      // TitoloMaps: the map button's floor title, floors 1 to 10
      .TitoloMappa = {
          "STOCK 1 TRIAGE",
          "STOCK 2 KELLER",
          "STOCK 3 WORKSHOPS",
          "STOCK 4 UNTER TAGE",
          "STOCK 5 ZIMMER A",
          "STOCK 6 HANGAR",
          "STOCK 7 DURCHGANG DURCH DAS GEWÄCHSHAUS",
          "STOCK 8 DIE GÄRTEN",
          "STOCK 9 ÜBERIRDISCH",
          "STOCK 10 AUSFAHRT",
      },
      // the player's remarks when standing still
      .IdleRemarks = {
          "Vielleicht sollte ich gehen",
          "Wenn ich hier bleibe, finde ich den Boss nie",
          "Ich muss mich bewegen",
          "Los geht's",
          "Nichts kann uns aufhalten",
      },
      // the game services' own screens
      .AchievementUnlocked = "Erfolg freigeschaltet",
      .Leaderboard = "BESTENLISTE",
      .LeaderboardEmpty = "Noch keine Punkte",
      .Close = "SCHLIESSEN",
      .Controls = "STEUERUNG",
      // a terminal's timing game
      .PressGameTitle = "SCHLOSS KNACKEN",
      .PressGameHint = "Drücke, wenn der Zeiger über dem weißen Balken steht",
      .PressGameButton = "DRÜCKEN",
      .SaveGame = "SPIEL GESPEICHERT",
      .Loading = "WIRD GELADEN",
      .NotEnoughCoins = "NICHT GENUG MÜNZEN",
      // the notice on a floor still being built
      .PlaceholderFloor = "STOCKWERK IM BAU\nDie Geschichte geht hier in einer späteren Version weiter",
      // the level-end screen
      .EndLevelEarned = "VERDIENTE MÜNZEN",
      .EndLevelPurse = "DEINE MÜNZEN",
      .EndLevelContinue = "WEITER",
      .EndLevelNextArena = "NÄCHSTE ARENA",
      .EndLevelRestart = "NEU STARTEN",
      .EndLevelBonus = "VIDEO-BONUS",
      .Achievements = {{
          {"TrofeoPrimoImpatto", "Erster Kontakt"},
          {"TroveoPrimoOmicidio", "Erster Abschuss"},
          {"TrofeoAreAsegrete1", "Verborgener Raum"},
          {"TrofeoAreAsegrete2", "Geheimnisjäger"},
          {"TrofeoAreAsegrete3", "Meister der Geheimnisse"},
          {"TrofeoPianta", "Unkrautvernichter"},
          {"TrofeoTentacolare", "Tentakel gekappt"},
          {"TrofeoSlime", "Schleim besiegt"},
          {"TrofeoMegaBoss", "Roboterbrecher"},
          {"TrofeoDoc1", "Der Doktor"},
          {"TrofeoUnlimoIncontro", "Leb wohl, Doktor"},
          {"TrofeoDir1", "Überlebende gefunden"},
          {"TrofeoDir2", "Zweiter Überlebender"},
          {"TrofeoZombi1", "Zombiejäger I"},
          {"TrofeoZombi2", "Zombiejäger II"},
          {"TrofeoZombi3", "Zombiejäger III"},
          {"TrofeoZombi4", "Zombiejäger IV"},
          {"TrofeoBombe1", "Bombenkäufer"},
          {"TrofeoBombe2", "Bombensammler"},
          {"TrofeoArmi0", "Erste Waffe"},
          {"TrofeoArmi1", "Waffensammler I"},
          {"TrofeoArmi2", "Waffensammler II"},
          {"TrofeoArmi3", "Waffensammler III"},
          {"TrofeoArmi4", "Waffensammler IV"},
          {"TrofeOrda1", "Hordenbrecher"},
          {"TrofeOrda2", "Hordenvernichter"},
          {"TrofeInvincibile", "Unbesiegbar"},
          {"TrofeFine", "Das Ende"},
          {"TrofeContinua", "Fortsetzung folgt"},
          {"TrofeCam", "Von der Kamera erwischt"},
      }},
      .Story = {
          // the intro: the narrator over the pictures
          .Intro = {
              "IN EINER DYSTOPISCHEN ZUKUNFT",
              "Eine Raumstation, die als Labor für die Suche nach außerirdischem Material diente, sendete einen Notruf",
              "aufgefangen von einem Spezialteam, das in der Galaxie im Einsatz war",
              "sofort wurde ein Späher zum Planeten ZERO geschickt",
              "um den Grund für den Notruf herauszufinden",
              "Ohne zu ahnen, was sich in dieser Basis verbarg",
              "Um 5:08 Uhr landete der Späher auf dem Planeten ZERO",
          },
          // floor 1: the blood-stained room (player)
          .TestoStanzaInsanguinata = {
              "Was ist hier passiert?",
              "Überall ist Blut...",
              "Ich halte besser die Augen offen",
          },
          // floor 1: the first zombie seen (player)
          .Zombi1 = {
              "...",
              "Was zum Teufel ist das?",
              "Das war mal ein Mensch... jetzt nicht mehr",
          },
          // the dead woman (player)
          .DonnaMortaT = {
              "Sie hat es nicht geschafft...",
              "Wer das getan hat, ist noch in der Nähe",
          },
          // the dead woman, a later visit (player)
          .DonnaMortaT2 = {
              "Arme Frau",
          },
          // a weapon taken with a remark (player), one drawn of five
          .ArmaText = {
              "Klasse",
              "Ich werde ein Massaker anrichten",
              "Genau das hat gefehlt",
              "Damit werden wir stark sein",
              "Ich kann nicht verlieren",
          },
          // the slime boss appears (player)
          .Boss1 = {
              "Was?!",
              "Was ist das für ein Schleim?",
              "Die Gullydeckel sinken ab... kein Ausweg",
              "Na gut. Du oder ich, Glibber",
          },
          // the slime boss dead (player; French and German have none)
          .Boss1Dex = {},
          // the octopus boss appears (player)
          .OctoBossone = {
              "Nein...",
              "Das ist also der Krake, vor dem sie mich gewarnt hat",
              "Sieh dir diese Tentakel an",
              "Komm nur hoch. Aus dir mach ich Sushi",
          },
          // the octopus boss defeated (player)
          .OctoEnd = {
              "Erledigt",
              "Zurück in die Tiefe mit dir",
              "Sie hat wirklich nicht übertrieben",
              "Suchen wir einen Weg aus diesem Hangar",
          },
          // a horde beaten (player)
          .Orda = {
              "...",
              "War das alles?",
              "Gut. Jetzt der Schlüssel",
          },
          // a horde beaten on floor 8 (player)
          .OrdaLvl8 = {
              "...",
              "Sogar der Garten wimmelt von ihnen",
              "Der Schlüssel sollte das besser wert sein",
          },
          // the second horde beaten on floor 8 (player)
          .OrdaLvl8_2 = {
              "Sie kommen immer wieder",
              "Und ich lege sie immer wieder um",
          },
          // a zone: time to gear up (player)
          .Equip = {
              "Moment",
              "Ich rüste mich besser aus",
              "Irgendwas sagt mir, dass ich das brauchen werde",
          },
          // a zone: the greenhouse (player)
          .SerraD = {
              "Das ist also das Gewächshaus...",
              "Diese Pflanzen sind riesig",
              "Was auch immer aus dem Labor kam, ist bis hierher gelangt",
          },
          // the giant plant wakes (player)
          .Pianta = {
              "Was zum...",
              "Das Ding bewegt sich!",
              "Das ist also die Pflanze, von der er gesprochen hat",
              "Zeit zum Unkrautjäten",
          },
          // the giant plant dead (player)
          .PiantaD = {
              "Unkraut vernichtet",
              "Schlüssel holen und nichts wie weg",
          },
          // the final boss met, in his robot (player, boss)
          .PrimoI = {
              "Endlich habe ich dich gefunden",
              "Ha Ha Ha",
              "Du dämlicher Trottel, ich werde dich vernichten",
              "Ich reiße dich in Stücke... es gibt kein Entkommen",
              "Nicht vor meinem Roboter",
              "Du hast alle umgebracht",
              "Du hast das Labor zerstört",
              "und alles versucht, um mich aufzuhalten",
              "mit diesen Droiden, die du auf mich gehetzt hast",
              "Jetzt reicht's",
              "das ist dein Ende!",
              "Ha Ha Ha",
              "Das werden wir sehen",
              "Jetzt zeig mir, was du draufhast!!",
          },
          // the final boss out of his robot (boss, player)
          .FinalBossEENd = {
              "Nein... mein Roboter!",
              "Komm raus. Es ist vorbei",
              "Ha Ha Ha",
              "Vorbei? Du hast immer noch nichts begriffen",
              "Ich habe mein ganzes Leben auf dieser Station gearbeitet",
              "und jeden Stein des Planeten ZERO umgedreht",
              "Und tief unten fand ich es: ein Material ohnegleichen",
              "Es lässt Gewebe wachsen... und erweckt es wieder zum Leben",
              "Zum Leben... wie die Zombies da draußen",
              "Dann wollte der Vorstand mein Projekt einstellen",
              "Mein Lebenswerk, weggeworfen von ein paar Feiglingen",
              "Also zündete ich im Labor eine Bombe und setzte es frei",
              "Du hast die ganze Belegschaft in Monster verwandelt",
              "Ich habe sie unsterblich gemacht! Sie sterben nie wieder",
              "Sogar die Pflanzen im Gewächshaus gedeihen jetzt prächtig!",
              "Du bist wahnsinnig",
              "Ha Ha Ha",
              "Wahnsinnig? Ich bin der Einzige, der die Zukunft gesehen hat",
              "Und die Zukunft verlässt diese Station mit mir",
              "Vorher halte ich dich auf",
              "wenn du das nur könntest!",
              "Mein Schiff wartet. Danach ist die Galaxie dran",
              "Leb wohl, du dämlicher Trottel",
          },
          // the final boss caught on foot (boss)
          .Ultimo = {
              "Immer noch auf meinen Fersen? Wie lästig",
              "Zu spät! Ich überlasse dir die Station... und meine Kreaturen",
          },
          // the final boss escapes (player)
          .UltimoPlayer = {
              "Nein! Er entkommt...",
              "Das ist noch nicht vorbei",
          },
          // the doctor met for the first time (doctor, player)
          .Dottore1 = {
              "Nicht schießen! Ich bin keiner von denen!",
              "Ruhig. Ich tue Ihnen nichts",
              "Verzeihung... ich hielt Sie für eines dieser Dinger",
              "Und jetzt hat mein Schrei sie hergelockt",
              "Sollen sie nur kommen",
              "Sie sind nicht von der Station. Wer sind Sie?",
              "Ich komme zur Aufklärung. Mein Team hat Ihren Notruf aufgefangen",
              "Ich soll herausfinden, was passiert ist",
              "Man hat nur eine Person geschickt?",
              "Eine reicht",
              "Ich bin der Stationsarzt. Vielleicht der Letzte, der noch Mensch ist",
              "Dann reden Sie. Was hat das angerichtet?",
              "Nicht was. Wer. Der Direktor",
              "Der Boss von diesem Laden?",
              "Er hat dieser Station sein ganzes Leben gewidmet",
              "Hier auf dem Planeten ZERO fand er ein seltsames Material",
              "Es lässt lebendes Gewebe wachsen. Und zurückkehren",
              "Zurückkehren?",
              "Wunden schließen sich. Die Toten bleiben nicht tot",
              "Dann sind diese Dinger da draußen...",
              "Das waren meine Kollegen. Meine Patienten",
              "Der Vorstand wollte sein Projekt einstellen",
              "Das ließ er nicht zu. Er zündete eine Bombe im Labor",
              "Die Explosion verteilte das Material in der ganzen Station",
              "Das Personal mutierte. Die Pflanzen im Gewächshaus wurden zu Monstern",
              "Und Sie? Wie haben Sie überlebt?",
              "Ich war hier unten in der Kanalisation, als es losging",
              "Seitdem verstecke ich mich im Dunkeln",
              "Wo ist der Direktor jetzt?",
              "Oben beim Ausgang, glaube ich. Seine Droiden gehorchen ihm noch",
              "Er wird sie auf Sie hetzen. Er will keine Zeugen",
              "Dann gehe ich genau dorthin",
              "Nehmen Sie mich mit. Ich kenne jeden Gang, und schießen kann ich auch",
              "Bleiben Sie dicht bei mir, Doc. Nichts kann uns aufhalten",
          },
          // the doctor hurrying the player: variants of 4, 2, 3 and 2 lines
          .Dottore2 = {
              "Wir müssen uns beeilen",
              "Raus hier, sofort",
              "Schnell!",
              "Ich komme ja schon",
              "In diesem Tempo schaffen wir das nie",
              "Wir müssen uns beeilen",
              "Uns läuft die Zeit davon",
              "Nichts wie los!",
              "Machen wir alles platt",
              "Wir müssen weiter",
              "Machen wir schnell",
          },
          // the doctor on floor 5 (doctor, player)
          .DottoreLV5 = {
              "Dieser Schrei... lebt hier oben noch jemand?",
              "Nein. Was von ihnen übrig ist, schreit manchmal noch",
              "Das Material hält den Körper am Leben. Nicht den Verstand",
              "Reizend",
              "Das ist Zimmer A. Hier betrieb der Direktor sein Projekt",
              "Nur er und sein Team konnten diese Türen öffnen",
              "Und die Droiden, die ständig auf mich schießen?",
              "Seine. Er beobachtet uns durch sie, da bin ich sicher",
              "Gut. Soll er zusehen",
              "Nach diesem Stock kommt der Hangar. Er steht unter Wasser",
              "Das Exemplar aus seinen Tanks ist gewachsen. Gewaltig",
              "Der Krake. Ich weiß Bescheid",
              "In dem Wasser würde ich Sie nur aufhalten",
              "Ich nehme die Wartungsschächte. Wir treffen uns in den Gärten",
          },
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {
              "Da sind Sie ja. Ich fürchtete schon das Schlimmste",
              "Der Krake stört niemanden mehr",
              "In den Schächten war es ruhig. In den Gärten sieht das anders aus",
              "Die Toten ziehen hier in Horden durch",
              "Sollen sie kommen. Ich werde gerade erst warm",
              "Moment... hören Sie das?",
              "Was zum Teufel war das?",
              "Die Riesenpflanze, tief in den Gärten. Sie erwacht",
              "Das Material nährte ihre Wurzeln. Seitdem wächst sie ohne Ende",
              "Der Mann im Gewächshaus hat mich vor ihr gewarnt",
              "Dann hören Sie auf ihn. Sie versperrt uns den Weg nach oben",
              "Dann wird jetzt Unkraut gejätet",
          },
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {
              "Diese Tür führt in den inneren Garten",
              "Da versteckt sie sich also",
              "Halten Sie Abstand zu den Wurzeln. Ich gebe Ihnen Deckung",
          },
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  // The caller gets a read-only view of the one German table, not a copy of its own. Pointers or
  // references into its texts stay usable for as long as the table does, so a screen can hold on
  // to one between frames. Since this object is separate from the French one, a reference taken
  // here keeps showing German after a language change, until the caller fetches the other table.
  return texts;
}
// clang-format on

}  // namespace hb
