// Every Italian text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::Italian() {
  // The table is a function-local static, so it is built once, on the first call, and later calls
  // reuse it. Designated initializers must follow the order in which LanguageTexts declares its
  // members, so a new entry goes at its declared place, or the compiler rejects it. A string view
  // left out still compiles and stays empty, and so do the missing tail entries of a fixed array:
  // nine titles in TitoloMappa would leave floor 10 blank, while eleven would not compile.
  // Achievements needs its double braces, since with single ones the first pair would be taken for
  // the inner array itself.
  static const LanguageTexts texts{
      // Descri1: end-of-level, pause, weapon panels, gun shop, arena
      .EndLevelCoin = "COIN RACCOLTI",
      .EndLevelEnemyConteggio = "NEMICI ELIMINATI ",
      .EndLevelSkull = "NUMERO MORTI",
      .MenuPausaNotifica = "Se accetti perderai tutti i progressi non salvati",
      .SpecialWeapon = "Hai Sbloccato Un'Arma Speciale Da Ora In Poi La Troverai Nel Negozio Di Armi",
      .MessaggioArma = "UN REGALO PER TE",
      .Velocita = "Velocita'",
      .Danno = "Resistenza",
      .Resistenza = "Danno",
      .Usura = "Usura",
      .Abbandona = "ABBANDONA",
      .Equipaggia = "EQUIPAGGIA",
      .ProssimaOndata = "Prossima Ondata",
      .AiutoArena = "UN REGALO PER TE! PUO' ESSERTI D'AIUTO",
      // DescrizioniUpShoop: the power-up shop
      .DescrizioneDrone = "UN DRONE IN GRADO DI ATTACCARE I NEMICI",
      .DescrizioneBatteria = "RICARICA AL MASSIMO LA BATTERIA DEL DRONE",
      .DescrizioneCuore = "RIPRISTINA L'ENERGIA DI UN CUORE",
      .DescrizioneScudo = "UNO SCUDO CHE PROTEGGE DAGLI ATTACCHI NEMICI",
      .DescrizioneEMP = "UNA BOMBA EMP CHE BLOCCA IL TEMPO E DISTRUGGE TUTTO CIÒ CHE COLPISCE",
      .DescrizioneExtralife = "UN PACCO CHE RICARICA LA TUA ENERGIA VITALE QUANDO LA BARRA È PIENA AVRAI UN CUORE IN PIÙ",
      .DescrizioneRicarica = "MODULO DI RICARICA L'ARMA EQUIPAGGIATA SARÀ CARICATA AL MASSIMO",
      // TutoMaps: the map hint
      .TutoMap = "SE TI BLOCCHI IN UN PUNTO QUALSIASI DEL GIOCO TOCCA LA MAPPA PER VEDERE DOVE TI TROVI",
      // MenuStart: main menu labels
      .SelezionaLivello = "SELEZIONA LIVELLO",
      .MiraAssisitita = "Mira Assistita",
      .SelezionaPlayer = "SELEZIONA PLAYER",
      .VelocitaSubtitle = "Velocita' Sottotitoli",
      // Messages shown in the popup
      .HelthOff = "Vita Al Massimo",
      .DroneHaiGiaUnDrone = "Possiedi Già Un Drone",
      .DroneCarico = "Il Drone e' Carico",
      .NoDroni = "Non Hai un Drone Da Caricare",
      .PotenziamentoGiaPresente = "Slot Potenziamenti Pieno",
      .ScudoMax = "Scudo Al Massimo",
      .ArmaRicarica = "L'Arma Equipaggiata E Carica",
      .MessaggioOrda = "Combatti L'Orda Assassina!",
      .MesgProxOnda = "Preparati Per La Prossima Ondata",
      // TitoloMaps: the map button's floor title, floors 1 to 10
      .TitoloMappa = {
          "PIANO 1 TRIAGE",
          "PIANO 2 SEMIINTERRATO",
          "PIANO 3 LABORATORI",
          "PIANO 4 INTERRATO",
          "PIANO 5 SALA A",
          "PIANO 6 HANGAR",
          "PIANO 7 PASSAGGIO PER LA SERRA",
          "PIANO 8 I GIARDINI",
          "PIANO 9 SOPRATERRA",
          "PIANO 10 USCITA",
      },
      // the player's remarks when standing still
      .IdleRemarks = {
          "Forse dovrei andare",
          "Restando qui non troverò mai il Boss",
          "Devo muovermi",
          "Andiamo",
          "Niente può fermarci",
      },
      // the game services' own screens
      .AchievementUnlocked = "Obiettivo sbloccato",
      .Leaderboard = "MIGLIORI PUNTEGGI",
      .LeaderboardEmpty = "Ancora nessun punteggio",
      .Close = "CHIUDI",
      .Controls = "COMANDI",
      // a terminal's timing game
      .PressGameTitle = "FORZA LA SERRATURA",
      .PressGameHint = "Premi quando il cursore è sulla barra bianca",
      .PressGameButton = "PREMI",
      .SaveGame = "PARTITA SALVATA",
      .Loading = "CARICAMENTO",
      .NotEnoughCoins = "MONETE INSUFFICIENTI",
      // the notice on a floor still being built
      .PlaceholderFloor = "PIANO IN COSTRUZIONE\nLa storia continua qui in una prossima versione",
      // the level-end screen
      .EndLevelEarned = "MONETE GUADAGNATE",
      .EndLevelPurse = "LE TUE MONETE",
      .EndLevelContinue = "CONTINUA",
      .EndLevelNextArena = "PROSSIMA ARENA",
      .EndLevelRestart = "RICOMINCIA",
      .EndLevelBonus = "BONUS VIDEO",
      .Achievements = {{
          {"TrofeoPrimoImpatto", "Primo Impatto"},
          {"TroveoPrimoOmicidio", "Prima Uccisione"},
          {"TrofeoAreAsegrete1", "Stanza Nascosta"},
          {"TrofeoAreAsegrete2", "Cacciatore di Segreti"},
          {"TrofeoAreAsegrete3", "Maestro dei Segreti"},
          {"TrofeoPianta", "Diserbante"},
          {"TrofeoTentacolare", "Tentacoli Tagliati"},
          {"TrofeoSlime", "Addio Melma"},
          {"TrofeoMegaBoss", "Spaccarobot"},
          {"TrofeoDoc1", "Il Dottore"},
          {"TrofeoUnlimoIncontro", "Addio, Dottore"},
          {"TrofeoDir1", "Superstite Trovata"},
          {"TrofeoDir2", "Secondo Superstite"},
          {"TrofeoZombi1", "Cacciatore di Zombi I"},
          {"TrofeoZombi2", "Cacciatore di Zombi II"},
          {"TrofeoZombi3", "Cacciatore di Zombi III"},
          {"TrofeoZombi4", "Cacciatore di Zombi IV"},
          {"TrofeoBombe1", "Compratore di Bombe"},
          {"TrofeoBombe2", "Accumulatore di Bombe"},
          {"TrofeoArmi0", "Prima Arma"},
          {"TrofeoArmi1", "Collezionista d'Armi I"},
          {"TrofeoArmi2", "Collezionista d'Armi II"},
          {"TrofeoArmi3", "Collezionista d'Armi III"},
          {"TrofeoArmi4", "Collezionista d'Armi IV"},
          {"TrofeOrda1", "Spezzaorde"},
          {"TrofeOrda2", "Sterminatore di Orde"},
          {"TrofeInvincibile", "Invincibile"},
          {"TrofeFine", "La Fine"},
          {"TrofeContinua", "Continua..."},
          {"TrofeCam", "Ripreso dalle Telecamere"},
      }},
      .Story = {
          // the intro: the narrator over the pictures
          .Intro = {
              "IN UN FUTURO DISTOPICO",
              "Una stazione spaziale usata come laboratorio per la ricerca di materiale extraterrestre ha lanciato un segnale di soccorso",
              "intercettato da una squadra speciale impegnata nella galassia",
              "uno scout è stato inviato subito sul pianeta ZERO",
              "per cercare di capire il motivo di quella richiesta d'aiuto",
              "Senza sapere cosa si nascondesse in quella base",
              "Alle 5:08 lo scout è atterrato sul pianeta ZERO",
          },
          // floor 1: the blood-stained room (player)
          .TestoStanzaInsanguinata = {
              "Cos'è successo qui?",
              "C'è sangue dappertutto...",
              "Meglio tenere gli occhi aperti",
          },
          // floor 1: the first zombie seen (player)
          .Zombi1 = {
              "...",
              "Che diavolo è quella cosa?",
              "Un tempo era una persona... ora non più",
          },
          // the dead woman (player)
          .DonnaMortaT = {
              "Non ce l'ha fatta...",
              "Chiunque sia stato è ancora qui intorno",
          },
          // the dead woman, a later visit (player)
          .DonnaMortaT2 = {
              "Povera donna",
          },
          // a weapon taken with a remark (player), one drawn of five
          .ArmaText = {
              "Grande",
              "Farò una strage",
              "Ci voleva proprio",
              "con questa andremo forte",
              "Non posso perdere",
          },
          // the slime boss appears (player)
          .Boss1 = {
              "Cosa?!",
              "Cos'è quella melma?",
              "I tombini si abbassano... niente via d'uscita",
              "E va bene. O tu o io, poltiglia",
          },
          // the slime boss dead (player; French and German have none)
          .Boss1Dex = {
              "È finita?",
              "Ne resta solo una pozza di melma",
              "Bene",
              "Cos'è questo rumore?",
              "I tombini stanno risalendo",
              "È ora di uscire da queste fogne",
          },
          // the octopus boss appears (player)
          .OctoBossone = {
              "No...",
              "Quindi è questa la piovra di cui mi ha parlato",
              "Guarda che razza di tentacoli",
              "Vieni su. Ti riduco in sushi",
          },
          // the octopus boss defeated (player)
          .OctoEnd = {
              "Fatto",
              "Torna negli abissi",
              "Aveva ragione lei, era un mostro",
              "Troviamo un'uscita da questo hangar",
          },
          // a horde beaten (player)
          .Orda = {
              "...",
              "Erano tutti?",
              "Bene. Ora la chiave",
          },
          // a horde beaten on floor 8 (player)
          .OrdaLvl8 = {
              "...",
              "Anche il giardino ne è pieno",
              "Spero che quella chiave ne valga la pena",
          },
          // the second horde beaten on floor 8 (player)
          .OrdaLvl8_2 = {
              "Continuano ad arrivare",
              "E io continuo ad abbatterli",
          },
          // a zone: time to gear up (player)
          .Equip = {
              "Un attimo",
              "Meglio equipaggiarsi per bene",
              "Qualcosa mi dice che ne avrò bisogno",
          },
          // a zone: the greenhouse (player)
          .SerraD = {
              "Quindi questa è la serra...",
              "Queste piante sono enormi",
              "Quello che è uscito dal laboratorio è arrivato fin qui",
          },
          // the giant plant wakes (player)
          .Pianta = {
              "Ma che...",
              "Si muove!",
              "Quindi è questa la pianta di cui parlava",
              "È ora di estirpare le erbacce",
          },
          // the giant plant dead (player)
          .PiantaD = {
              "Erbacce estirpate",
              "Prendiamo la chiave e andiamo",
          },
          // the final boss met, in his robot (player, boss)
          .PrimoI = {
              "Finalmente ti ho trovato",
              "Ah Ah Ah",
              "Stupido zoticone, ti distruggerò",
              "Ti farò a pezzi... non hai scampo",
              "Contro il mio Robot",
              "Hai ucciso tutti",
              "Hai distrutto il laboratorio",
              "e hai tentato in ogni modo di fermarmi",
              "con quei droidi che mi hai mandato contro",
              "Ora basta",
              "per te è finita!",
              "Ah Ah Ah",
              "Staremo a vedere",
              "Ora mostrami quanto vali!!",
          },
          // the final boss out of his robot (boss, player)
          .FinalBossEENd = {
              "No... il mio Robot!",
              "Vieni fuori. È finita",
              "Ah Ah Ah",
              "Finita? Non hai ancora capito niente",
              "Ho lavorato in questa stazione tutta la vita",
              "a scavare in ogni roccia del pianeta ZERO",
              "E laggiù, nel profondo, l'ho trovato: un materiale senza eguali",
              "Fa crescere i tessuti viventi... e li riporta in vita",
              "In vita... come gli zombi là fuori",
              "Poi il consiglio ha deciso di chiudere il mio progetto",
              "Il lavoro di una vita, buttato via da un branco di codardi",
              "Così ho messo una bomba nel laboratorio e l'ho liberato",
              "Hai trasformato tutto il personale in mostri",
              "Li ho resi eterni! Non moriranno mai più",
              "Persino le piante della serra ora prosperano!",
              "Sei pazzo",
              "Ah Ah Ah",
              "Pazzo? Sono l'unico che ha visto il futuro",
              "E il futuro lascia questa stazione insieme a me",
              "Prima ti fermo io",
              "se solo ne fossi capace!",
              "La mia nave mi aspetta. Poi toccherà alla galassia",
              "Addio, stupido zoticone",
          },
          // the final boss caught on foot (boss)
          .Ultimo = {
              "Ancora alle mie calcagna? Che seccatura",
              "Troppo tardi! Ti lascio la stazione... e le mie creature",
          },
          // the final boss escapes (player)
          .UltimoPlayer = {
              "No! Sta scappando...",
              "Non finisce qui",
          },
          // the doctor met for the first time (doctor, player)
          .Dottore1 = {
              "Non sparare! Non sono uno di loro!",
              "Calma. Non voglio farti del male",
              "Scusami... pensavo fossi una di quelle cose",
              "E adesso con il mio urlo li ho attirati qui",
              "Che vengano pure",
              "Non sei della stazione. Chi sei?",
              "Mi mandano in avanscoperta. Abbiamo captato il vostro SOS",
              "Devo scoprire cos'è successo qui",
              "Hanno mandato una persona sola?",
              "Una basta e avanza",
              "Sono il medico della stazione. Forse l'ultimo ancora umano",
              "Allora dimmi. Cos'è stato?",
              "Non cosa. Chi. Il Direttore",
              "Il Boss di questo posto?",
              "Ha dato a questa stazione tutta la sua vita",
              "Qui sul pianeta ZERO ha trovato uno strano materiale",
              "Fa crescere i tessuti vivi. E li fa tornare",
              "Tornare?",
              "Le ferite si chiudono. I morti non restano morti",
              "Quindi quelle cose là fuori...",
              "Erano i miei colleghi. I miei pazienti",
              "Il consiglio voleva chiudere il suo progetto",
              "Non l'ha accettato. Ha fatto esplodere una bomba nel laboratorio",
              "L'esplosione ha sparso il materiale per tutta la stazione",
              "Il personale è mutato. Le piante della serra sono diventate mostri",
              "E tu? Come te la sei cavata?",
              "Ero quaggiù nelle fogne quando è esploso tutto",
              "Da allora mi nascondo al buio",
              "Dov'è il Direttore adesso?",
              "Su, vicino all'uscita, credo. I suoi droidi gli obbediscono ancora",
              "Li manderà a darti la caccia. Non vuole testimoni",
              "Allora è lì che vado",
              "Portami con te. Conosco ogni corridoio, e so ancora sparare",
              "Stammi vicino, dottore. Niente può fermarci",
          },
          // the doctor hurrying the player: variants of 4, 2, 3 and 2 lines
          .Dottore2 = {
              "Dobbiamo sbrigarci",
              "Andiamocene subito da qui",
              "Presto",
              "Arrivo, sono subito dietro",
              "Così ci mettiamo una vita",
              "Dobbiamo sbrigarci",
              "Non abbiamo più tempo",
              "Corriamo",
              "Distruggiamo tutto",
              "Dobbiamo muoverci",
              "Facciamo presto",
          },
          // the doctor on floor 5 (doctor, player)
          .DottoreLV5 = {
              "Quell'urlo... c'è ancora qualcuno vivo quassù?",
              "No. Quel che resta di loro a volte urla ancora",
              "Il materiale tiene in vita il corpo. Non la mente",
              "Rassicurante",
              "Questa è la Sala A. Il cuore del progetto del Direttore",
              "Solo lui e la sua squadra potevano aprire queste porte",
              "E i droidi che continuano a spararmi addosso?",
              "Sono suoi. Ci osserva attraverso di loro, ne sono certo",
              "Bene. Che guardi pure",
              "Dopo questo piano c'è l'hangar. È allagato",
              "L'esemplare che tenevano nelle vasche è cresciuto. Parecchio",
              "Il polpo. Me ne hanno parlato",
              "In quell'acqua ti sarei solo d'intralcio",
              "Prenderò i condotti di servizio. Ci rivediamo nei giardini",
          },
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {
              "Eccoti. Cominciavo a temere il peggio",
              "Il polpo non darà più fastidio a nessuno",
              "I condotti erano tranquilli. I giardini, tutt'altra storia",
              "I morti arrivano qui a orde",
              "Che arrivino. Mi sto appena scaldando",
              "Aspetta... ascolta",
              "Che diavolo era?",
              "La pianta gigante, in fondo ai giardini. Si sta svegliando",
              "Il materiale ne ha nutrito le radici. Non ha più smesso di crescere",
              "L'uomo nella serra mi aveva avvertito",
              "Allora dagli retta. Ci sbarra la strada per salire",
              "Allora farò un po' di giardinaggio",
          },
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {
              "Questa porta dà sul giardino interno",
              "Quindi è lì che si nasconde",
              "Stai lontano dalle radici. Ti copro io",
          },
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  // Hands out a reference to the one static table, so nothing is copied and each call yields the
  // same object. The reference outlives the call because the table has static storage duration;
  // with an ordinary local it would dangle. The string views point into string literals, which
  // last for the whole program, so a view copied out of the table stays valid too. Text assembled
  // at run time would need storage that lives as long, because a view does not own its characters.
  return texts;
}
// clang-format on

}  // namespace hb
