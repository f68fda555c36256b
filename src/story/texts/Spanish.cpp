// Every Spanish text of the game, in one place for the translator.
#include "story/texts/Texts.hpp"

namespace hb {

// One text per line, never wrapped, so each reads whole.
// clang-format off
const LanguageTexts& Texts::Spanish() {
  // Built once, on the first call, and kept for the rest of the run. The texts are views of string
  // literals, which also live that long, so nothing here is copied or freed. Designated
  // initialisers must follow the order in which LanguageTexts and StoryLines declare their
  // members, so a new text goes in at its declared place, not simply at the end. The languages
  // share the story's step table, so a line's position matters as much as its words: Dottore2 is
  // one flat array whose variants of 4, 2, 3 and 2 lines start at indexes 0, 4, 6 and 9.
  static const LanguageTexts texts{
      // Descri1: end-of-level, pause, weapon panels, gun shop, arena
      .EndLevelCoin = "MONEDAS RECOGIDAS",
      .EndLevelEnemyConteggio = "ENEMIGOS ELIMINADOS ",
      .EndLevelSkull = "CANTIDAD MUERTOS",
      .MenuPausaNotifica = "Si aceptas perderás todo el progreso no guardado",
      .SpecialWeapon = "Has Desbloqueado Un Arma Especial A Partir De Ahora La Encontrarás En La Armería",
      .MessaggioArma = "UN REGALO PARA TI",
      .Velocita = "Velocidad",
      .Danno = "Resistencia",
      .Resistenza = "Daño",
      .Usura = "usura",
      .Abbandona = "DEJAR",
      .Equipaggia = "EQUIPAGGIA",
      .ProssimaOndata = "Siguiente Ola",
      .AiutoArena = "UN REGALO PARA TI! PUEDE AYUDARTE",
      // DescrizioniUpShoop: the power-up shop
      .DescrizioneDrone = "UN DRON CAPAZ DE ATACAR A LOS ENEMIGOS",
      .DescrizioneBatteria = "RECARGA AL MÁXIMO LA BATERÍA DEL DRON",
      .DescrizioneCuore = "RESTAURA LA ENERGÍA DE UN CORAZÓN",
      .DescrizioneScudo = "UN ESCUDO QUE PROTEGE DE LOS ATAQUES ENEMIGOS",
      .DescrizioneEMP = "UNA BOMBA EMP QUE DETIENE EL TIEMPO Y DESTRUYE TODO LO QUE ALCANZA",
      .DescrizioneExtralife = "UN PAQUETE QUE RECARGA TU ENERGÍA VITAL CUANDO LA BARRA ESTÉ LLENA TENDRÁS UN CORAZÓN EXTRA",
      .DescrizioneRicarica = "MÓDULO DE RECARGA EL ARMA EQUIPADA SE CARGARÁ AL MÁXIMO",
      // TutoMaps: the map hint
      .TutoMap = "SI TE ATASCAS EN CUALQUIER PARTE DEL JUEGO TOCA EL MAPA PARA VER DÓNDE ESTÁS",
      // MenuStart: main menu labels
      .SelezionaLivello = "SELECCIONA EL NIVEL",
      .MiraAssisitita = "Objetivo Ayudar",
      .SelezionaPlayer = "SELECCIONA JUGADOR",
      .VelocitaSubtitle = "Velocidad De Subtítulos",
      // Messages shown in the popup
      .HelthOff = "Vidas Al Màximo",
      .DroneHaiGiaUnDrone = "Ya posees Un Dron",
      .DroneCarico = "El Dron està Cargado",
      .NoDroni = "No Posees un Dron Para Cargar",
      .PotenziamentoGiaPresente = "Slot Mejorìas Lleno",
      .ScudoMax = "Escudos Al Màximo",
      .ArmaRicarica = "El Arma Equipada Està Cargada",
      .MessaggioOrda = "Enfrenta La Oleada Asesina!",
      .MesgProxOnda = "Prepárate Para La Próxima Ola",
      // TitoloMaps: the map button's floor title, floors 1 to 10
      .TitoloMappa = {
          "PLANTA 1 TRIAGE",
          "PLANTA 2 SEMIENTERRADO",
          "PLANTA 3 LABORATORO",
          "PLANTA 4 INTERRADO",
          "PLANTA 5 SALA A",
          "PLANTA 6 HANGAR",
          "PLANTA 7 PASAJE POR LA SERRA",
          "PLANTA 8 YO GIARDINI",
          "PLANTA 9 SOPRATERRA",
          "PLANTA 10 USCITA",
      },
      // the player's remarks when standing still
      .IdleRemarks = {
          "Quizás debería irme",
          "Quedándome aquí nunca encontraré al Jefe",
          "Tengo que moverme",
          "Vamos",
          "Nada puede detenernos",
      },
      // the game services' own screens
      .AchievementUnlocked = "Logro desbloqueado",
      .Leaderboard = "MEJORES PUNTUACIONES",
      .LeaderboardEmpty = "Aún no hay puntuaciones",
      .Close = "CERRAR",
      .Controls = "CONTROLES",
      // a terminal's timing game
      .PressGameTitle = "FORZAR LA CERRADURA",
      .PressGameHint = "Pulsa cuando el cursor esté sobre la barra blanca",
      .PressGameButton = "PULSAR",
      .SaveGame = "PARTIDA GUARDADA",
      .Loading = "CARGANDO",
      .NotEnoughCoins = "MONEDAS INSUFICIENTES",
      // the notice on a floor still being built
      .PlaceholderFloor = "PLANTA EN CONSTRUCCIÓN\nLa historia continúa aquí en una próxima versión",
      // the level-end screen
      .EndLevelEarned = "MONEDAS GANADAS",
      .EndLevelPurse = "TUS MONEDAS",
      .EndLevelContinue = "CONTINUAR",
      .EndLevelNextArena = "SIGUIENTE ARENA",
      .EndLevelRestart = "REINICIAR",
      .EndLevelBonus = "BONO DE VÍDEO",
      .Achievements = {{
          {"TrofeoPrimoImpatto", "Primer Contacto"},
          {"TroveoPrimoOmicidio", "Primera Baja"},
          {"TrofeoAreAsegrete1", "Sala Oculta"},
          {"TrofeoAreAsegrete2", "Cazador de Secretos"},
          {"TrofeoAreAsegrete3", "Maestro de los Secretos"},
          {"TrofeoPianta", "Herbicida"},
          {"TrofeoTentacolare", "Tentáculos Cortados"},
          {"TrofeoSlime", "Adiós Baba"},
          {"TrofeoMegaBoss", "Rompe Robots"},
          {"TrofeoDoc1", "El Doctor"},
          {"TrofeoUnlimoIncontro", "Adiós, Doctor"},
          {"TrofeoDir1", "Superviviente Encontrada"},
          {"TrofeoDir2", "Segundo Superviviente"},
          {"TrofeoZombi1", "Cazador de Zombis I"},
          {"TrofeoZombi2", "Cazador de Zombis II"},
          {"TrofeoZombi3", "Cazador de Zombis III"},
          {"TrofeoZombi4", "Cazador de Zombis IV"},
          {"TrofeoBombe1", "Comprador de Bombas"},
          {"TrofeoBombe2", "Acaparador de Bombas"},
          {"TrofeoArmi0", "Primera Arma"},
          {"TrofeoArmi1", "Coleccionista de Armas I"},
          {"TrofeoArmi2", "Coleccionista de Armas II"},
          {"TrofeoArmi3", "Coleccionista de Armas III"},
          {"TrofeoArmi4", "Coleccionista de Armas IV"},
          {"TrofeOrda1", "Rompehordas"},
          {"TrofeOrda2", "Exterminador de Hordas"},
          {"TrofeInvincibile", "Invencible"},
          {"TrofeFine", "El Final"},
          {"TrofeContinua", "Continuará..."},
          {"TrofeCam", "Pillado por la Cámara"},
      }},
      .Story = {
          // the intro: the narrator over the pictures
          .Intro = {
              "EN UN FUTURO DISTÓPICO",
              "Una estación espacial usada como laboratorio para la búsqueda de material extraterrestre envió una señal de socorro",
              "interceptada por un equipo especial destinado en la galaxia",
              "se envió de inmediato a un explorador al planeta ZERO",
              "para intentar averiguar el motivo de la señal de socorro",
              "Sin saber lo que se escondía en aquella base",
              "A las 5:08 el explorador aterrizó en el planeta ZERO",
          },
          // floor 1: the blood-stained room (player)
          .TestoStanzaInsanguinata = {
              "¿Qué ha pasado aquí?",
              "Hay sangre por todas partes...",
              "Será mejor que tenga los ojos bien abiertos",
          },
          // floor 1: the first zombie seen (player)
          .Zombi1 = {
              "...",
              "¿Qué demonios es eso?",
              "Antes era una persona... ya no",
          },
          // the dead woman (player)
          .DonnaMortaT = {
              "No lo ha conseguido...",
              "Quien haya hecho esto sigue por aquí",
          },
          // the dead woman, a later visit (player)
          .DonnaMortaT2 = {
              "Pobre mujer",
          },
          // a weapon taken with a remark (player), one drawn of five
          .ArmaText = {
              "Genial",
              "Voy a hacer una masacre",
              "Justo lo que necesitaba",
              "con esto iremos fuertes",
              "No puedo perder",
          },
          // the slime boss appears (player)
          .Boss1 = {
              "¡¿Qué?!",
              "¿Qué es esa masa viscosa?",
              "Las tapas de alcantarilla se hunden... no hay salida",
              "Muy bien. O tú o yo, bicho baboso",
          },
          // the slime boss dead (player; French and German have none)
          .Boss1Dex = {
              "¿Ha muerto?",
              "Solo queda un charco de baba",
              "Bien",
              "¿Qué es ese ruido?",
              "Las tapas de alcantarilla vuelven a subir",
              "Es hora de salir de estas cloacas",
          },
          // the octopus boss appears (player)
          .OctoBossone = {
              "No...",
              "Así que este es el pulpo del que me avisó",
              "Mira el tamaño de esos tentáculos",
              "Sube, que te voy a hacer sushi",
          },
          // the octopus boss defeated (player)
          .OctoEnd = {
              "Listo",
              "Vuelve a las profundidades",
              "No exageraba nada con ese bicho",
              "Busquemos una salida de este hangar",
          },
          // a horde beaten (player)
          .Orda = {
              "...",
              "¿Eran todos?",
              "Bien. Ahora, esa llave",
          },
          // a horde beaten on floor 8 (player)
          .OrdaLvl8 = {
              "...",
              "Hasta el jardín está plagado de ellos",
              "Más vale que esa llave merezca la pena",
          },
          // the second horde beaten on floor 8 (player)
          .OrdaLvl8_2 = {
              "No dejan de venir",
              "Y yo no dejo de tumbarlos",
          },
          // a zone: time to gear up (player)
          .Equip = {
              "Un momento",
              "Será mejor que me equipe",
              "Algo me dice que lo voy a necesitar",
          },
          // a zone: the greenhouse (player)
          .SerraD = {
              "Así que este es el invernadero...",
              "Estas plantas son enormes",
              "Lo que salió del laboratorio también llegó hasta aquí",
          },
          // the giant plant wakes (player)
          .Pianta = {
              "¿Pero qué...?",
              "¡Se mueve!",
              "Así que esta es la planta de la que hablaba",
              "Hora de quitar las malas hierbas",
          },
          // the giant plant dead (player)
          .PiantaD = {
              "Se acabaron las malas hierbas",
              "Ahora, la llave. Vámonos",
          },
          // the final boss met, in his robot (player, boss)
          .PrimoI = {
              "Por fin te encuentro",
              "Ja Ja Ja",
              "Estúpido patán, voy a destruirte",
              "Te haré pedazos... no hay escapatoria",
              "Contra mi Robot",
              "Has matado a todos",
              "Has destruido el laboratorio",
              "y has intentado detenerme por todos los medios",
              "con esos droides que mandaste a por mí",
              "Ya basta",
              "¡se acabó para ti!",
              "Ja Ja Ja",
              "Ya veremos",
              "¡¡Ahora demuéstrame lo que vales!!",
          },
          // the final boss out of his robot (boss, player)
          .FinalBossEENd = {
              "No... ¡mi Robot!",
              "Sal de ahí. Se acabó",
              "Ja Ja Ja",
              "¿Se acabó? Sigues sin entender nada",
              "He trabajado en esta estación toda mi vida",
              "excavando cada roca del planeta ZERO",
              "Y allí abajo lo encontré: un material sin igual",
              "Hace crecer el tejido vivo... y lo devuelve a la vida",
              "A la vida... como los zombis de ahí fuera",
              "Entonces la junta quiso cerrar mi proyecto",
              "La obra de mi vida, tirada por una panda de cobardes",
              "Así que puse una bomba en el laboratorio y lo liberé",
              "Has convertido a todo el personal en monstruos",
              "¡Los he hecho eternos! Ya nunca morirán",
              "¡Hasta las plantas del invernadero florecen ahora!",
              "Estás loco",
              "Ja Ja Ja",
              "¿Loco? Soy el único que ha visto el futuro",
              "Y el futuro se marcha de esta estación conmigo",
              "Antes te detendré yo",
              "¡ojalá pudieras!",
              "Mi nave me espera. Después le tocará a la galaxia",
              "Adiós, estúpido patán",
          },
          // the final boss caught on foot (boss)
          .Ultimo = {
              "¿Todavía pisándome los talones? Qué pesadez",
              "¡Demasiado tarde! Te dejo la estación... y a mis criaturas",
          },
          // the final boss escapes (player)
          .UltimoPlayer = {
              "¡No! Se escapa...",
              "Esto no ha terminado",
          },
          // the doctor met for the first time (doctor, player)
          .Dottore1 = {
              "¡No dispares! ¡No soy uno de ellos!",
              "Tranquilo. No he venido a hacerte daño",
              "Perdona... creí que eras una de esas cosas",
              "Y ahora mi grito los ha traído hasta aquí",
              "Que vengan",
              "No eres de la estación. ¿Quién eres?",
              "Me envían en reconocimiento. Captamos vuestra señal de socorro",
              "Tengo que averiguar qué ha pasado",
              "¿Solo han enviado a una persona?",
              "Con una basta y sobra",
              "Soy el médico de la estación. Quizá el último aún humano",
              "Entonces dime. ¿Qué ha hecho esto?",
              "No qué. Quién. El Director",
              "¿El Jefe de este sitio?",
              "Entregó toda su vida a esta estación",
              "Aquí, en el planeta ZERO, encontró un material extraño",
              "Hace crecer el tejido vivo. Y lo hace volver",
              "¿Volver?",
              "Las heridas se cierran. Los muertos no se quedan muertos",
              "Entonces esas cosas de ahí fuera...",
              "Eran mis colegas. Mis pacientes",
              "La junta quería cerrar su proyecto",
              "No lo aceptó. Hizo estallar una bomba en el laboratorio",
              "La explosión esparció el material por toda la estación",
              "El personal mutó. Las plantas del invernadero se volvieron monstruos",
              "¿Y tú? ¿Cómo te salvaste?",
              "Estaba aquí abajo, en las alcantarillas, cuando estalló",
              "Desde entonces me escondo en la oscuridad",
              "¿Dónde está ahora el Director?",
              "Arriba, cerca de la salida, creo. Sus droides aún le obedecen",
              "Los mandará a por ti. No quiere testigos",
              "Entonces allí voy",
              "Llévame contigo. Conozco cada pasillo, y aún sé disparar",
              "No te separes, doctor. Nada puede detenernos",
          },
          // the doctor hurrying the player: variants of 4, 2, 3 and 2 lines
          .Dottore2 = {
              "Tenemos que darnos prisa",
              "Salgamos de aquí ahora mismo",
              "¡Rápido!",
              "Voy justo detrás",
              "Así no llegaremos nunca",
              "Tenemos que darnos prisa",
              "Se nos acaba el tiempo",
              "¡Corramos!",
              "Vamos a destrozarlo todo",
              "Tenemos que movernos",
              "Acabemos cuanto antes",
          },
          // the doctor on floor 5 (doctor, player)
          .DottoreLV5 = {
              "Ese grito... ¿queda alguien vivo aquí arriba?",
              "No. Lo que queda de ellos aún grita, a veces",
              "El material mantiene vivo el cuerpo. No la mente",
              "Encantador",
              "Esta es la Sala A. El corazón del proyecto del Director",
              "Solo él y su equipo podían abrir estas puertas",
              "¿Y los droides que no paran de dispararme?",
              "Son suyos. Nos vigila a través de ellos, estoy seguro",
              "Bien. Que mire",
              "Después de esta planta está el hangar. Está inundado",
              "El espécimen que guardaban en sus tanques ha crecido. Mucho",
              "El pulpo. Ya me han avisado",
              "En esa agua solo te estorbaría",
              "Iré por los conductos de servicio. Nos vemos en los jardines",
          },
          // the doctor on floor 8 (doctor, player)
          .DottoreLV8 = {
              "Aquí estás. Empezaba a temerme lo peor",
              "El pulpo ya no molestará a nadie",
              "En los conductos, calma. Los jardines son otra historia",
              "Los muertos pasan por aquí en hordas",
              "Que vengan. Solo estoy calentando",
              "Espera... escucha",
              "¿Qué demonios ha sido eso?",
              "La planta gigante, al fondo de los jardines. Se está despertando",
              "El material alimentó sus raíces. No ha parado de crecer",
              "El hombre del invernadero me avisó de ella",
              "Pues hazle caso. Nos cierra el paso hacia arriba",
              "Entonces toca hacer un poco de jardinería",
          },
          // the doctor reaches the monster's door on floor 8 (doctor, player)
          .DottoreLV82 = {
              "Esta puerta da al jardín interior",
              "Así que ahí se esconde",
              "No te acerques a las raíces. Yo te cubro",
          },
          // the doctor and the employee on floor 9 (doctor, employee, player)
          .DottoreLV9 = {},
          // the employee on floor 3 (employee, player)
          .DipLV3 = {},
          // the employee on floor 7 (employee, player)
          .DipLV7 = {},
      },
  };
  return texts;
}
// clang-format on

}  // namespace hb
