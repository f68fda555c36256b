// Every French text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::French() {
  // The table is a function-local static, so it is built on the first call and then kept until
  // program exit; C++ makes that first build happen once even if two threads arrive together.
  // Designated initializers must follow the order in which the struct declares its members, so a
  // new text goes in at its declared place. Dialogue strings carry no speaker or variant marks, so
  // position is all that separates them: the eleven lines of Dottore2 fall at indexes 0-3, 4-5,
  // 6-8 and 9-10, and one line added to the first variant would shift the other three.
  static const LanguageTexts texts{
      // Descri1: end-of-level, pause, weapon panels, gun shop, arena
      .EndLevelCoin = "PIÈCES COLLECTÉES",
      .EndLevelEnemyConteggio = "ENNEMI ÉLIMINÉ",
      .EndLevelSkull = "NOMBRE DE DÉCÈS",
      .MenuPausaNotifica = "Si vous acceptez, vous perdrez toute progression non sauvegardée",
      .SpecialWeapon = "Vous Avez Débloqué Une Arme Spéciale Vous La Trouverez Désormais À L'Armurerie",
      .MessaggioArma = "UN CADEAU POUR VOUS",
      .Velocita = "Vitesse",
      .Danno = "Résistance",
      .Resistenza = "Dégâts",
      .Usura = "usure",
      .Abbandona = "PARTIR",
      .Equipaggia = "ÉQUIPER",
      .ProssimaOndata = "Prochaine Vague",
      .AiutoArena = "UN CADEAU POUR VOUS! CELA PEUT VOUS AIDER",
      // DescrizioniUpShoop: the power-up shop
      .DescrizioneDrone = "UN DRONE CAPABLE D'ATTAQUER LES ENNEMIS",
      .DescrizioneBatteria = "RECHARGE AU MAXIMUM LA BATTERIE DU DRONE",
      .DescrizioneCuore = "RESTAURE L'ÉNERGIE D'UN CŒUR",
      .DescrizioneScudo = "UN BOUCLIER QUI PROTÈGE DES ATTAQUES ENNEMIES",
      .DescrizioneEMP = "UNE BOMBE IEM QUI FIGE LE TEMPS ET DÉTRUIT TOUT CE QU'ELLE TOUCHE",
      .DescrizioneExtralife = "UN PACK QUI RECHARGE VOTRE ÉNERGIE VITALE QUAND LA BARRE EST PLEINE VOUS AUREZ UN CŒUR EN PLUS",
      .DescrizioneRicarica = "MODULE DE RECHARGE L'ARME ÉQUIPÉE SERA CHARGÉE AU MAXIMUM",
      // TutoMaps: the map hint
      .TutoMap = "SI VOUS ÊTES BLOQUÉ QUELQUE PART DANS LE JEU, TOUCHEZ LA CARTE POUR VOIR OÙ VOUS ÊTES",
      // MenuStart: main menu labels
      .SelezionaLivello = "SÉLECTIONNER LE NIVEAU",
      .MiraAssisitita = " Aide à la visée ",
      .SelezionaPlayer = "SÉLECTIONNER UN JOUEUR",
      .VelocitaSubtitle = "SubtitleSpeed",
      // Messages shown in the popup
      .HelthOff = "La vie au maximum",
      .DroneHaiGiaUnDrone = "Vous possédez déjà un drone",
      .DroneCarico = "Le drone est chargé",
      .NoDroni = "Vous n'avez pas de drone à charger",
      .PotenziamentoGiaPresente = "Mises à niveau des emplacements complètes",
      .ScudoMax = "Bouclier au maximum",
      .ArmaRicarica = "Arme équipée et chargée",
      .MessaggioOrda = "Combattez la horde meurtrière !",
      .MesgProxOnda = "Préparez-vous Pour La Prochaine Vague",
      // TitoloMaps: the map button's floor title, floors 1 to 10
      .TitoloMappa = {
          "ÉTAGE  1 TRIAGE",
          "ÉTAGE  2 SOUS-SOL",
          "ÉTAGE  3 ATELIERS",
          "ÉTAGE  4 SOUTERRAIN",
          "ÉTAGE  5 CHAMBRE A",
          "ÉTAGE  6 HANGAR",
          "ÉTAGE  7 PASSAGE DANS LA SERRE",
          "ÉTAGE  8 LES JARDINS",
          "ÉTAGE  9 AU-DESSUS DU SOL",
          "ÉTAGE  10 SORTIE",
      },
      // the player's remarks when standing still
      .IdleRemarks = {
          "Je devrais peut-être y aller",
          "En restant ici, je ne trouverai jamais le Boss",
          "Je dois bouger",
          "Allons-y",
          "Rien ne peut nous arrêter",
      },
      // the game services' own screens
      .AchievementUnlocked = "Succès débloqué",
      .Leaderboard = "MEILLEURS SCORES",
      .LeaderboardEmpty = "Aucun score pour l'instant",
      .Close = "FERMER",
      .Controls = "COMMANDES",
      // a terminal's timing game
      .PressGameTitle = "FORCER LA SERRURE",
      .PressGameHint = "Appuyez quand le curseur est sur la barre blanche",
      .PressGameButton = "APPUYER",
      .SaveGame = "PARTIE SAUVEGARDÉE",
      .Loading = "CHARGEMENT",
      .NotEnoughCoins = "PAS ASSEZ DE PIÈCES",
      // the notice on a floor still being built
      .PlaceholderFloor = "ÉTAGE EN CONSTRUCTION\nL’histoire continue ici dans une prochaine version",
      // the level-end screen
      .EndLevelEarned = "PIÈCES GAGNÉES",
      .EndLevelPurse = "VOS PIÈCES",
      .EndLevelContinue = "CONTINUER",
      .EndLevelNextArena = "ARÈNE SUIVANTE",
      .EndLevelRestart = "RECOMMENCER",
      .EndLevelBonus = "BONUS VIDÉO",
      .Achievements = {{
          {"TrofeoPrimoImpatto", "Premier Contact"},
          {"TroveoPrimoOmicidio", "Première Victime"},
          {"TrofeoAreAsegrete1", "Salle Cachée"},
          {"TrofeoAreAsegrete2", "Chasseur de Secrets"},
          {"TrofeoAreAsegrete3", "Maître des Secrets"},
          {"TrofeoPianta", "Désherbant"},
          {"TrofeoTentacolare", "Tentacules Tranchés"},
          {"TrofeoSlime", "Adieu Gluant"},
          {"TrofeoMegaBoss", "Briseur de Robot"},
          {"TrofeoDoc1", "Le Docteur"},
          {"TrofeoUnlimoIncontro", "Adieu, Docteur"},
          {"TrofeoDir1", "Survivante Retrouvée"},
          {"TrofeoDir2", "Second Survivant"},
          {"TrofeoZombi1", "Chasseur de Zombies I"},
          {"TrofeoZombi2", "Chasseur de Zombies II"},
          {"TrofeoZombi3", "Chasseur de Zombies III"},
          {"TrofeoZombi4", "Chasseur de Zombies IV"},
          {"TrofeoBombe1", "Acheteur de Bombes"},
          {"TrofeoBombe2", "Collectionneur de Bombes"},
          {"TrofeoArmi0", "Première Arme"},
          {"TrofeoArmi1", "Collectionneur d'Armes I"},
          {"TrofeoArmi2", "Collectionneur d'Armes II"},
          {"TrofeoArmi3", "Collectionneur d'Armes III"},
          {"TrofeoArmi4", "Collectionneur d'Armes IV"},
          {"TrofeOrda1", "Briseur de Hordes"},
          {"TrofeOrda2", "Exterminateur de Hordes"},
          {"TrofeInvincibile", "Invincible"},
          {"TrofeFine", "La Fin"},
          {"TrofeContinua", "À Suivre..."},
          {"TrofeCam", "Pris par la Caméra"},
      }},
      .Story = {
          // the intro: the narrator over the pictures
          .Intro = {
              "DANS UN FUTUR DYSTOPIQUE",
              "Une station spatiale servant de laboratoire pour la recherche de matériaux extraterrestres a lancé un signal de détresse",
              "intercepté par une équipe spéciale en mission dans la galaxie",
              "un éclaireur a aussitôt été envoyé sur la planète ZERO",
              "pour tenter de comprendre la raison de ce signal de détresse",
              "Sans savoir ce qui se cachait dans cette base",
              "À 5 h 08, l'éclaireur s'est posé sur la planète ZERO",
          },
          // floor 1: the blood-stained room (player)
          .TestoStanzaInsanguinata = {
              "Que s'est-il passé ici ?",
              "Il y a du sang partout...",
              "Je ferais mieux de rester sur mes gardes",
          },
          // floor 1: the first zombie seen (player)
          .Zombi1 = {
              "...",
              "C'est quoi, ce truc ?",
              "C'était un être humain... plus maintenant",
          },
          // the dead woman (player)
          .DonnaMortaT = {
              "Elle n'a pas survécu...",
              "Celui qui a fait ça rôde encore",
          },
          // the dead woman, a later visit (player)
          .DonnaMortaT2 = {
              "Pauvre femme",
          },
          // a weapon taken with a remark (player), one drawn of five
          .ArmaText = {
              "Génial",
              "Je vais faire un massacre",
              "Il me fallait bien ça",
              "avec ça on va assurer",
              "Je ne peux pas perdre",
          },
          // the slime boss appears (player)
          .Boss1 = {
              "Quoi ?!",
              "Qu'est-ce que c'est que cette bouillie ?",
              "Les plaques d'égout s'enfoncent... plus d'issue",
              "Très bien. C'est toi ou moi, tas de gelée",
          },
          // the slime boss dead (player; French and German have none)
          .Boss1Dex = {},
          // the octopus boss appears (player)
          .OctoBossone = {
              "Non...",
              "Alors c'est ça, la pieuvre dont elle m'a parlé",
              "Regarde-moi la taille de ces tentacules",
              "Allez, sors de là. Tu vas finir en sushi",
          },
          // the octopus boss defeated (player)
          .OctoEnd = {
              "C'est fait",
              "Retourne donc dans les abysses",
              "Elle n'exagérait vraiment pas",
              "Trouvons un moyen de sortir de ce hangar",
          },
          // a horde beaten (player)
          .Orda = {
              "...",
              "Ils y sont tous passés ?",
              "Bien. Maintenant, cette clé",
          },
          // a horde beaten on floor 8 (player)
          .OrdaLvl8 = {
              "...",
              "Même le jardin en grouille",
              "Cette clé a intérêt à en valoir la peine",
          },
          // the second horde beaten on floor 8 (player)
          .OrdaLvl8_2 = {
              "Ils n'arrêtent pas de venir",
              "Et moi, je n'arrête pas de les abattre",
          },
          // a zone: time to gear up (player)
          .Equip = {
              "Une seconde",
              "Je ferais mieux de m'équiper",
              "Quelque chose me dit que je vais en avoir besoin",
          },
          // a zone: the greenhouse (player)
          .SerraD = {
              "Voilà donc la serre...",
              "Ces plantes sont énormes",
              "Ce qui s'est échappé du labo est arrivé jusqu'ici",
          },
          // the giant plant wakes (player)
          .Pianta = {
              "Mais qu'est-ce que...",
              "Elle bouge !",
              "C'est donc ça, la plante dont il parlait",
              "L'heure du désherbage a sonné",
          },
          // the giant plant dead (player)
          .PiantaD = {
              "Désherbage terminé",
              "On prend la clé et on file",
          },
          // the final boss met, in his robot (player, boss)
          .PrimoI = {
              "Enfin, je t'ai trouvé",
              "Ha Ha Ha",
              "Espèce d'abruti, je vais te détruire",
              "Je vais te réduire en miettes... pas d'échappatoire",
              "Face à mon Robot",
              "Tu as tué tout le monde",
              "Tu as détruit le laboratoire",
              "et tu as tout fait pour m'arrêter",
              "avec ces droïdes que tu as lancés à mes trousses",
              "Maintenant, ça suffit",
              "c'est la fin pour toi !",
              "Ha Ha Ha",
              "C'est ce qu'on va voir",
              "Maintenant, montre-moi ce que tu vaux !!",
          },
          // the final boss out of his robot (boss, player)
          .FinalBossEENd = {
              "Non... mon Robot !",
              "Sors de là. C'est fini",
              "Ha Ha Ha",
              "Fini ? Tu n'as toujours rien compris",
              "J'ai travaillé dans cette station toute ma vie",
              "à fouiller chaque roche de la planète ZERO",
              "Et tout au fond, je l'ai trouvée : une matière sans pareille",
              "Elle fait croître les tissus vivants... et les ramène à la vie",
              "À la vie... comme les zombies là-dehors",
              "Puis le conseil a voulu mettre fin à mon projet",
              "L'œuvre de ma vie, jetée aux orties par une bande de lâches",
              "Alors j'ai posé une bombe dans le labo et je l'ai libérée",
              "Tu as transformé tout le personnel en monstres",
              "Je les ai rendus éternels ! Ils ne mourront plus jamais",
              "Même les plantes de la serre prospèrent désormais !",
              "Tu es fou",
              "Ha Ha Ha",
              "Fou ? Je suis le seul à avoir vu l'avenir",
              "Et l'avenir quitte cette station avec moi",
              "Pas si je t'arrête avant",
              "si seulement tu pouvais !",
              "Mon vaisseau m'attend. Ensuite, ce sera le tour de la galaxie",
              "Adieu, espèce d'abruti",
          },
          // the final boss caught on foot (boss)
          .Ultimo = {
              "Encore à mes trousses ? Quelle plaie",
              "Trop tard ! Je te laisse la station... et mes créatures",
          },
          // the final boss escapes (player)
          .UltimoPlayer = {
              "Non ! Il s'échappe...",
              "Ce n'est pas fini",
          },
          // the doctor met for the first time (doctor, player)
          .Dottore1 = {
              "Ne tirez pas ! Je ne suis pas l'un d'eux !",
              "Du calme. Je ne vous veux aucun mal",
              "Pardon... j'ai cru que vous étiez une de ces choses",
              "Et maintenant, mon cri les a attirés ici",
              "Qu'ils viennent",
              "Vous n'êtes pas de la station. Qui êtes-vous ?",
              "Je viens en reconnaissance. On a capté votre signal de détresse",
              "Je dois découvrir ce qui s'est passé",
              "Ils n'ont envoyé qu'une seule personne ?",
              "Une, ça suffit",
              "Je suis le médecin de la station. Peut-être le dernier encore humain",
              "Alors dites-moi. Qu'est-ce qui a fait ça ?",
              "Pas quoi. Qui. Le Directeur",
              "Le Boss de cet endroit ?",
              "Il a donné toute sa vie à cette station",
              "Ici, sur la planète ZERO, il a trouvé un étrange matériau",
              "Il fait croître les tissus vivants. Et les fait revenir",
              "Revenir ?",
              "Les plaies se referment. Les morts ne restent pas morts",
              "Alors ces choses, là dehors...",
              "C'étaient mes collègues. Mes patients",
              "Le conseil voulait arrêter son projet",
              "Il a refusé. Il a fait exploser une bombe dans le labo",
              "L'explosion a répandu le matériau dans toute la station",
              "Tous ont muté. Les plantes de la serre sont devenues des monstres",
              "Et vous ? Comment vous en êtes-vous sorti ?",
              "J'étais ici, dans les égouts, quand tout a sauté",
              "Depuis, je me cache dans le noir",
              "Où est le Directeur maintenant ?",
              "Près de la sortie, je crois. Ses droïdes lui obéissent encore",
              "Il les enverra à vos trousses. Il ne veut aucun témoin",
              "Alors c'est là que je vais",
              "Emmenez-moi. Je connais chaque couloir, et je sais encore tirer",
              "Restez près de moi, doc. Rien ne peut nous arrêter",
          },
          // the doctor hurrying the player: variants of 4, 2, 3 and 2 lines
          .Dottore2 = {
              "Il faut se dépêcher",
              "Sortons d'ici tout de suite",
              "Vite !",
              "Je suis juste derrière",
              "À ce rythme, on n'y arrivera jamais",
              "Il faut se dépêcher",
              "On n'a plus le temps",
              "Courons !",
              "On va tout détruire",
              "Il faut bouger",
              "Faisons vite",
          },
          // the doctor on floor 5 (doctor, player)
          .DottoreLV5 = {
              "Ce cri... il reste quelqu'un de vivant ici ?",
              "Non. Ce qui reste d'eux crie encore, parfois",
              "Le matériau fait vivre le corps. Pas l'esprit",
              "Charmant",
              "Voici la Chambre A. Le cœur du projet du Directeur",
              "Seuls lui et son équipe pouvaient ouvrir ces portes",
              "Et les droïdes qui n'arrêtent pas de me tirer dessus ?",
              "Ce sont les siens. Il nous observe à travers eux, j'en suis sûr",
              "Tant mieux. Qu'il regarde",
              "Après cet étage, il y a le hangar. Il est inondé",
              "Le spécimen gardé dans ses cuves a grandi. Beaucoup",
              "La pieuvre. Je suis au courant",
              "Dans cette eau, je ne ferais que vous ralentir",
              "Je prendrai les conduits de service. On se retrouve dans les jardins",
          },
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {
              "Vous voilà. Je commençais à craindre le pire",
              "La pieuvre ne gênera plus personne",
              "Les conduits étaient calmes. Les jardins, c'est une autre histoire",
              "Les morts passent par ici en hordes",
              "Qu'ils viennent. Je ne fais que m'échauffer",
              "Attendez... écoutez",
              "C'était quoi, ça ?",
              "La plante géante, au fond des jardins. Elle se réveille",
              "Le matériau a nourri ses racines. Elle n'a jamais cessé de grandir",
              "L'homme de la serre m'en a parlé",
              "Alors écoutez-le. Elle nous barre la route vers le haut",
              "Alors je vais faire un peu de jardinage",
          },
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {
              "Cette porte mène au jardin intérieur",
              "C'est donc là qu'elle se cache",
              "Restez loin des racines. Je vous couvre",
          },
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  // Returning a reference is sound only because the table is static: with an ordinary local, the
  // caller would be left holding a destroyed object. Each call yields the same object, so nothing
  // is rebuilt after the first one and the caller must not free it. It is const, so threads can
  // read it together without a lock. The reference holds until static objects are destroyed at
  // exit, so code running in the destructor of another static should not count on it.
  return texts;
}
// clang-format on

}  // namespace hb
