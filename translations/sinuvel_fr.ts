<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>sinuvel: %1</source>
        <translation>sinuvel : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>unknown curve %1; sinuvel --list names them</source>
        <translation>courbe inconnue %1 ; sinuvel --list les nomme</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>unknown option %1; sinuvel --help lists the options</source>
        <translation>option inconnue %1 ; sinuvel --help donne les options</translation>
    </message>
    <message>
        <source>%1: this option takes no value</source>
        <translation>%1 : cette option ne prend pas de valeur</translation>
    </message>
    <message>
        <source>a value is missing after %1</source>
        <translation>il manque une valeur après %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donnée plus d’une fois</translation>
    </message>
    <message>
        <source>%1 and %2 do not go together</source>
        <translation>%1 et %2 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>%1 goes only with --render</source>
        <translation>%1 ne va qu’avec --render</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture : %1</translation>
    </message>
    <message>
        <source>CURVE</source>
        <translation>COURBE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Draws parametric and polar curves. Without an option, opens the window.</source>
        <translation>Trace des courbes paramétriques et polaires. Sans option, ouvre la fenêtre.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>affiche la version</translation>
    </message>
    <message>
        <source>list the curves: name, key and equation</source>
        <translation>liste les courbes : nom, raccourci et équation</translation>
    </message>
    <message>
        <source>draw the curve named %1 (see --list), with no window</source>
        <translation>trace la courbe nommée %1 (voir --list), sans fenêtre</translation>
    </message>
    <message>
        <source>make each pixel an N × N block (1 to %1, 1 by default), PNG only</source>
        <translation>agrandit chaque pixel en un carré de N × N (1 à %1, 1 par défaut), en PNG seulement</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>--render needs --output %1</source>
        <translation>--render demande --output %1</translation>
    </message>
    <message>
        <source>%1: unknown extension .%2; the formats known are %3</source>
        <translation>%1 : extension .%2 inconnue ; les formats connus sont %3</translation>
    </message>
    <message>
        <source>--scale does not apply to %1 files, which are sharp at any size</source>
        <translation>--scale ne s’applique pas aux fichiers %1, nets à toute taille</translation>
    </message>
    <message>
        <source>scale %1: a whole number from 1 to %2 is expected</source>
        <translation>échelle %1 : un entier de 1 à %2 est attendu</translation>
    </message>
    <message>
        <source>standard output is a terminal: name a file with --output, or redirect it</source>
        <translation>la sortie standard est un terminal : nommez un fichier avec --output, ou redirigez-la</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8, as every argument must be</source>
        <translation>%1 n’est pas en UTF-8 valide, comme doit l’être tout argument</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage :</translation>
    </message>
    <message>
        <source>--scale does not apply to %1 files, which hold a sound</source>
        <translation>--scale ne s’applique pas aux fichiers %1, qui contiennent un son</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>the format of a FILE whose name has none, such as -: %1</source>
        <translation>le format d’un FICHIER dont le nom n’en dit aucun, comme - : %1</translation>
    </message>
    <message>
        <source>format %1: one of %2 is expected</source>
        <translation>format %1 : l’un de %2 est attendu</translation>
    </message>
    <message>
        <source>%1 is not the name of %2; --format is for a name without an extension</source>
        <translation>%1 ne nomme pas %2 ; --format est pour un nom sans extension</translation>
    </message>
    <message>
        <source>where to write it, in the format its extension names (%1: the picture, its sound as .wav, or braille as .txt for a display and .brf for an embosser); - is standard output</source>
        <translation>où l’écrire, au format que nomme son extension (%1 : l’image, son son en .wav, ou le braille en .txt pour un afficheur et en .brf pour une embosseuse) ; - est la sortie standard</translation>
    </message>
    <message>
        <source>--scale does not apply to %1 files, whose braille cells have a fixed size</source>
        <translation>--scale ne s’applique pas aux fichiers %1, dont les cellules braille ont une taille fixe</translation>
    </message>
    <message>
        <source>describe the curve&apos;s shape in words: its symmetries, extent and landmarks</source>
        <translation>décrit la forme de la courbe en mots : ses symétries, son étendue et ses repères</translation>
    </message>
    <message>
        <source>list the landmarks of the curve %1, one a line, tab-separated</source>
        <translation>liste les repères de la courbe %1, un par ligne, séparés par des tabulations</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n’a pas pu être dessiné</translation>
    </message>
    <message>
        <source>there is no curve to hear</source>
        <translation>il n’y a pas de courbe à entendre</translation>
    </message>
    <message>
        <source>the PDF&apos;s description could not be added</source>
        <translation>la description du PDF n’a pas pu être ajoutée</translation>
    </message>
    <message>
        <source>a PNG file</source>
        <translation>un fichier PNG</translation>
    </message>
    <message>
        <source>a PDF file</source>
        <translation>un fichier PDF</translation>
    </message>
    <message>
        <source>an SVG file</source>
        <translation>un fichier SVG</translation>
    </message>
    <message>
        <source>a WAV file</source>
        <translation>un fichier WAV</translation>
    </message>
    <message>
        <source>a braille text file</source>
        <translation>un fichier texte en braille</translation>
    </message>
    <message>
        <source>a BRF file</source>
        <translation>un fichier BRF</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Download PNG</source>
        <translation>Télécharger en PNG</translation>
    </message>
    <message>
        <source>Download SVG</source>
        <translation>Télécharger en SVG</translation>
    </message>
    <message>
        <source>Download the sound</source>
        <translation>Télécharger le son</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L’image</translation>
    </message>
    <message>
        <source>The picture could not be copied: %1</source>
        <translation>L’image n’a pas pu être copiée : %1</translation>
    </message>
    <message>
        <source>This browser cannot play sound.</source>
        <translation>Ce navigateur ne peut pas jouer de son.</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <extracomment>A key with Shift held, as a key&apos;s name is shown: Shift+F1.</extracomment>
        <translation>Maj+%1</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <extracomment>A key with Ctrl held: Ctrl+C.</extracomment>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>the browser lets only a page served over HTTPS copy</source>
        <extracomment>Why the picture cannot be copied: a browser gives the clipboard only to pages served over HTTPS (or from the same computer).</extracomment>
        <translation>le navigateur ne permet de copier qu’à une page servie en HTTPS</translation>
    </message>
    <message>
        <source>this browser cannot copy a picture</source>
        <extracomment>Why the picture cannot be copied: the browser has no clipboard for pictures.</extracomment>
        <translation>ce navigateur ne sait pas copier une image</translation>
    </message>
    <message>
        <source>%1 could not be loaded: %2</source>
        <translation>%1 n’a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>A new version of Sinuvel is ready.</source>
        <extracomment>Said when a new build of the page has been installed while it is open.</extracomment>
        <translation>Une nouvelle version de Sinuvel est prête.</translation>
    </message>
    <message>
        <source>Load it</source>
        <translation>La charger</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The disclosure that lists every command with its key.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key, as a keyboard names it.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <extracomment>The kinds of file the save dialog offers.</extracomment>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Son WAV</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Le fichier n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>About this curve</source>
        <extracomment>The disclosure under the picture: its description, landmarks and braille.</extracomment>
        <translation>À propos de cette courbe</translation>
    </message>
    <message>
        <source>Landmarks</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Point</source>
        <extracomment>The landmarks&apos; table: the heading of the sample&apos;s number.</extracomment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Landmark</source>
        <extracomment>The landmarks&apos; table: the heading of what each landmark is.</extracomment>
        <translation>Repère</translation>
    </message>
    <message>
        <source>The picture in braille</source>
        <translation>L’image en braille</translation>
    </message>
    <message>
        <source>Download braille</source>
        <translation>Télécharger le braille</translation>
    </message>
    <message>
        <source>Download for an embosser</source>
        <extracomment>Braille ASCII, the file a braille embosser prints.</extracomment>
        <translation>Télécharger pour une embosseuse</translation>
    </message>
    <message>
        <source>This browser has no save dialog: the picture is downloaded as PNG.</source>
        <extracomment>Ctrl+S where the browser offers no save dialog to choose a format.</extracomment>
        <translation>Ce navigateur n’a pas de fenêtre d’enregistrement : l’image est téléchargée en PNG.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>The picture could not be printed on “%1”.</source>
        <translation>L’image n’a pas pu être imprimée sur « %1 ».</translation>
    </message>
    <message>
        <source>The picture could not be printed to “%1”: %2</source>
        <translation>L’image n’a pas pu être imprimée dans « %1 » : %2</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n’a pas pu être dessiné</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>sinuvel: %1</source>
        <translation>sinuvel : %1</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 ignored: a scale factor is a number from 0.1 to 8</source>
        <translation>QT_SCALE_FACTOR=%1 ignoré : un facteur d’échelle est un nombre de 0,1 à 8</translation>
    </message>
    <message>
        <source>QT_SCREEN_SCALE_FACTORS: %1 ignored: a scale factor is a number from 0.1 to 8</source>
        <translation>QT_SCREEN_SCALE_FACTORS : %1 ignoré : un facteur d’échelle est un nombre de 0,1 à 8</translation>
    </message>
    <message>
        <source>a graphical display is needed, and %1 is not set</source>
        <translation>il faut un affichage graphique, et %1 n’est pas défini</translation>
    </message>
    <message>
        <source>a graphical display is needed, and none answers at %1=%2</source>
        <translation>il faut un affichage graphique, et aucun ne répond à %1=%2</translation>
    </message>
    <message>
        <source>a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>il faut un affichage graphique, et ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen to show the window on</source>
        <translation>la plateforme %1 n’offre aucun écran où montrer la fenêtre</translation>
    </message>
    <message>
        <source>the window cannot start: %1</source>
        <translation>la fenêtre ne peut pas s’ouvrir : %1</translation>
    </message>
    <message>
        <source>there is no platform plugin %1; the ones there are: %2</source>
        <translation>il n’y a pas de module de plateforme %1 ; ceux qui existent sont : %2</translation>
    </message>
    <message>
        <source>the platform plugin %1 cannot start: %2</source>
        <translation>le module de plateforme %1 ne peut pas démarrer : %2</translation>
    </message>
    <message>
        <source>the display DISPLAY=%1 refused the connection: %2</source>
        <translation>l’affichage DISPLAY=%1 a refusé la connexion : %2</translation>
    </message>
</context>
<context>
    <name>app::DescriptionDialog</name>
    <message>
        <source>Describe the curve</source>
        <translation>Décrire la courbe</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Description : %1</translation>
    </message>
</context>
<context>
    <name>app::Explorer</name>
    <message>
        <source>Explore the curve</source>
        <translation>Explorer la courbe</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A curve&apos;s title, then what is said of the cursor on its first sample; or what was said, then why no tone is heard.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Exploring ended</source>
        <translation>Fin de l’exploration</translation>
    </message>
</context>
<context>
    <name>app::PictureActions</name>
    <message>
        <source>Picture copied</source>
        <translation>Image copiée</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>its extension .%1 names none of the formats known (%2)</source>
        <translation>son extension .%1 ne nomme aucun des formats connus (%2)</translation>
    </message>
    <message>
        <source>The picture could not be saved to “%1”: %2</source>
        <translation>L’image n’a pas pu être enregistrée dans « %1 » : %2</translation>
    </message>
    <message>
        <source>%1 image (*.%2)</source>
        <translation>Image %1 (*.%2)</translation>
    </message>
    <message>
        <source>Sound saved</source>
        <translation>Son enregistré</translation>
    </message>
    <message>
        <source>%1 sound (*.%2)</source>
        <translation>Son %1 (*.%2)</translation>
    </message>
    <message>
        <source>The sound could not be saved to “%1”: %2</source>
        <translation>Le son n’a pas pu être enregistré dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Save picture or sound</source>
        <translation>Enregistrer l’image ou le son</translation>
    </message>
</context>
<context>
    <name>app::SoundActions</name>
    <message>
        <source>The sound cannot be played: %1.</source>
        <translation>Le son ne peut pas être joué : %1.</translation>
    </message>
</context>
<context>
    <name>app::SoundPlayer</name>
    <message>
        <source>the PulseAudio client library cannot be loaded (%1)</source>
        <translation>la bibliothèque cliente de PulseAudio ne peut pas être chargée (%1)</translation>
    </message>
    <message>
        <source>no sound server answers (%1)</source>
        <translation>aucun serveur de son ne répond (%1)</translation>
    </message>
    <message>
        <source>the sound server stopped it (%1)</source>
        <translation>le serveur de son l’a arrêté (%1)</translation>
    </message>
    <message>
        <source>The curve&apos;s sound</source>
        <translation>Le son de la courbe</translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Next curve</source>
        <translation>Courbe suivante</translation>
    </message>
    <message>
        <source>Previous curve</source>
        <translation>Courbe précédente</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Play the sound</source>
        <translation>Écouter le son</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Arrêter le son</translation>
    </message>
    <message>
        <source>Say the description</source>
        <translation>Dire la description</translation>
    </message>
</context>
<context>
    <name>curves</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante incorrecte</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Débordement de virgule flottante</translation>
    </message>
    <message>
        <source>x = cos t + sin 4t, y = sin 3t + cos 2t</source>
        <translation>x = cos t + sin 4t, y = sin 3t + cos 2t</translation>
    </message>
    <message>
        <source>x = sin 2t, y = sin(sin 2t + t)</source>
        <translation>x = sin 2t, y = sin(sin 2t + t)</translation>
    </message>
    <message>
        <source>x = cos t, y = sin(sin 5t + t)</source>
        <translation>x = cos t, y = sin(sin 5t + t)</translation>
    </message>
    <message>
        <source>x = sin 2t, y = sin(cos 5t + t)</source>
        <translation>x = sin 2t, y = sin(cos 5t + t)</translation>
    </message>
    <message>
        <source>x = cos 5t, y = sin(cos 5t + t)</source>
        <translation>x = cos 5t, y = sin(cos 5t + t)</translation>
    </message>
    <message>
        <source>x = sin 5t + cos 3t, y = cos 6t + sin 2t</source>
        <translation>x = sin 5t + cos 3t, y = cos 6t + sin 2t</translation>
    </message>
    <message>
        <source>x = 4·sin t + cos 5t, y = 2·sin 5t + cos 3t</source>
        <translation>x = 4·sin t + cos 5t, y = 2·sin 5t + cos 3t</translation>
    </message>
    <message>
        <source>x = sin 10t + cos 5t, y = sin 5t + cos 2t</source>
        <translation>x = sin 10t + cos 5t, y = sin 5t + cos 2t</translation>
    </message>
    <message>
        <source>x = cos t · (2 − sin 7t − ½·cos 30t), y = sin t · (2 − sin 7t − ½·cos 30t)</source>
        <translation>x = cos t · (2 − sin 7t − ½·cos 30t), y = sin t · (2 − sin 7t − ½·cos 30t)</translation>
    </message>
    <message>
        <source>x = 2.5·sin t − sin 20t, y = cos t − sin t · cos 40t</source>
        <translation>x = 2,5·sin t − sin 20t, y = cos t − sin t · cos 40t</translation>
    </message>
    <message>
        <source>x = sin(cos 100t + t), y = cos(sin 100t + t)</source>
        <translation>x = sin(cos 100t + t), y = cos(sin 100t + t)</translation>
    </message>
    <message>
        <source>x = 2·sin t − sin 80t, y = cos t − sin t · cos 80t</source>
        <translation>x = 2·sin t − sin 80t, y = cos t − sin t · cos 80t</translation>
    </message>
    <message>
        <source>r = 7·sin 3θ</source>
        <translation>r = 7·sin 3θ</translation>
    </message>
    <message>
        <source>r = cos(7θ/2) + 1/4</source>
        <translation>r = cos(7θ/2) + 1/4</translation>
    </message>
    <message>
        <source>r = −(3.5·cos 12θ · cos 10θ + 3·sin θ)</source>
        <translation>r = −(3,5·cos 12θ · cos 10θ + 3·sin θ)</translation>
    </message>
    <message>
        <source>r = cos a + sin 4a, where a = sin 9θ − cos 6θ</source>
        <translation>r = cos a + sin 4a, où a = sin 9θ − cos 6θ</translation>
    </message>
    <message>
        <source>r = (sin 7θ)³ + (cos 1.4θ)²</source>
        <translation>r = (sin 7θ)³ + (cos 1,4θ)²</translation>
    </message>
    <message>
        <source>r = 7·(sin θ / θ)</source>
        <translation>r = 7·(sin θ / θ)</translation>
    </message>
    <message>
        <source>r = sin(3θ/5) + 2</source>
        <translation>r = sin(3θ/5) + 2</translation>
    </message>
    <message>
        <source>r = cos(9θ/10)</source>
        <translation>r = cos(9θ/10)</translation>
    </message>
    <message>
        <source>r = 6 / sin(mθ), where m is 6 up to 2π, then grows by 2 at every point</source>
        <translation>r = 6 / sin(mθ), où m vaut 6 jusqu’à 2π, puis croît de 2 à chaque point</translation>
    </message>
    <message>
        <source>Parametric curve %1</source>
        <translation>Courbe paramétrique %1</translation>
    </message>
    <message>
        <source>Polar curve %1</source>
        <translation>Courbe polaire %1</translation>
    </message>
    <message>
        <source>%1: %2, %3 from %4 to %5π in steps of %6</source>
        <extracomment>The curve&apos;s title, its equation, its parameter (t or θ), where the parameter starts, where it ends as a multiple of π, and its step.</extracomment>
        <translation>%1 : %2, %3 de %4 à %5π par pas de %6</translation>
    </message>
</context>
<context>
    <name>describe</name>
    <message>
        <source>%1: %2, %3, %4.</source>
        <extracomment>The short description: the curve&apos;s title, its shape (a closed curve), its symmetry, how often it passes through the centre.</extracomment>
        <translation>%1 : %2, %3, %4.</translation>
    </message>
    <message>
        <source>a closed curve</source>
        <translation>une courbe fermée</translation>
    </message>
    <message>
        <source>an open curve</source>
        <translation>une courbe ouverte</translation>
    </message>
    <message>
        <source>symmetric %1</source>
        <extracomment>%1 lists the symmetries: about the vertical line and under a turn of 1/4</extracomment>
        <translation>symétrique %1</translation>
    </message>
    <message>
        <source>with no symmetry</source>
        <translation>sans symétrie</translation>
    </message>
    <message>
        <source>about the vertical line</source>
        <translation>selon l’axe vertical</translation>
    </message>
    <message>
        <source>about the horizontal line</source>
        <translation>selon l’axe horizontal</translation>
    </message>
    <message>
        <source>about both axes</source>
        <extracomment>About the vertical and the horizontal line through the centre both.</extracomment>
        <translation>selon les deux axes</translation>
    </message>
    <message>
        <source>about the centre</source>
        <translation>par rapport au centre</translation>
    </message>
    <message>
        <source>under a turn of 1/%1</source>
        <extracomment>A rotation by a fraction of a whole turn about the centre.</extracomment>
        <translation>par 1/%1 de tour</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Items of a list but the last, one after the other.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list&apos;s last item after the others.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>never through the centre</source>
        <translation>ne passant jamais par le centre</translation>
    </message>
    <message>
        <source>through the centre once</source>
        <translation>passant une fois par le centre</translation>
    </message>
    <message>
        <source>through the centre %1 times</source>
        <translation>passant %1 fois par le centre</translation>
    </message>
    <message>
        <source>It spans x from %1 to %2 and y from %3 to %4: %5 % of the picture&apos;s width and %6 % of its height.</source>
        <extracomment>x from %1 to %2, y from %3 to %4, in the curve&apos;s units; %5 and %6 whole per cent of the picture&apos;s width and height.</extracomment>
        <translation>Elle s’étend en x de %1 à %2 et en y de %3 à %4 : %5 % de la largeur de l’image et %6 % de sa hauteur.</translation>
    </message>
    <message>
        <source>Tops: %1, bottoms: %2, tips: %3.</source>
        <extracomment>The landmarks counted: tops, bottoms, tips.</extracomment>
        <translation>Sommets : %1, creux : %2, pointes : %3.</translation>
    </message>
    <message>
        <source>It leaves the picture once; %1 % of its points lie outside it.</source>
        <extracomment>%1: the whole per cent of its points off the picture.</extracomment>
        <translation>Elle sort de l’image une fois ; %1 % de ses points sont en dehors.</translation>
    </message>
    <message>
        <source>It leaves the picture %1 times; %2 % of its points lie outside it.</source>
        <extracomment>%1: how often; %2: the whole per cent of its points off the picture.</extracomment>
        <translation>Elle sort de l’image %1 fois ; %2 % de ses points sont en dehors.</translation>
    </message>
    <message>
        <source>It starts at x %1, y %2 and ends at x %3, y %4.</source>
        <extracomment>Where it starts, x %1, y %2, and ends, x %3, y %4, in the curve&apos;s units.</extracomment>
        <translation>Elle commence en x %1, y %2 et finit en x %3, y %4.</translation>
    </message>
    <message>
        <source>%1 %2 plays its sound; %3 explores it.</source>
        <extracomment>The picture&apos;s description: the curve&apos;s short sentence (with its full stop), then the key that plays its sound and the one that explores it.</extracomment>
        <translation>%1 %2 la fait entendre ; %3 la parcourt.</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key, as a keyboard names it.</extracomment>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>explore</name>
    <message>
        <source>%1 %2: x %3, y %4</source>
        <extracomment>A Cartesian point: the parameter&apos;s name and value, then x and y.</extracomment>
        <translation>%1 %2 : x %3, y %4</translation>
    </message>
    <message>
        <source>%1 %2: r %3</source>
        <extracomment>A polar point: the parameter&apos;s name and value, then r.</extracomment>
        <translation>%1 %2 : r %3</translation>
    </message>
    <message>
        <source>%1 %2: r %3, x %4, y %5</source>
        <extracomment>A polar point in full: the parameter&apos;s name and value, r, x and y.</extracomment>
        <translation>%1 %2 : r %3, x %4, y %5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>One more item of a spoken list.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>off the picture</source>
        <translation>hors de l’image</translation>
    </message>
    <message>
        <source>no more landmarks</source>
        <translation>plus de repère</translation>
    </message>
    <message>
        <source>Point %1 of %2. %3; on the picture at column %4, row %5.</source>
        <extracomment>Enter: the sample&apos;s number, the samples, the point, the pixel&apos;s column and row.</extracomment>
        <translation>Point %1 sur %2. %3 ; dans l’image à la colonne %4, ligne %5.</translation>
    </message>
    <message>
        <source>Point %1 of %2. %3; off the picture, at column %4, row %5.</source>
        <translation>Point %1 sur %2. %3 ; hors de l’image, à la colonne %4, ligne %5.</translation>
    </message>
    <message>
        <source>Point %1 of %2. %3; on the picture at column %4, row %5; %6.</source>
        <extracomment>Enter on a landmark: as without one, then the landmark&apos;s names.</extracomment>
        <translation>Point %1 sur %2. %3 ; dans l’image à la colonne %4, ligne %5 ; %6.</translation>
    </message>
    <message>
        <source>Point %1 of %2. %3; off the picture, at column %4, row %5; %6.</source>
        <translation>Point %1 sur %2. %3 ; hors de l’image, à la colonne %4, ligne %5 ; %6.</translation>
    </message>
    <message>
        <source>Landmark %1 of %2: %3. %4</source>
        <extracomment>Page Down or Up: the landmark&apos;s number, the landmarks, its names, the point.</extracomment>
        <translation>Repère %1 sur %2 : %3. %4</translation>
    </message>
    <message>
        <source>start of the curve</source>
        <translation>début de la courbe</translation>
    </message>
    <message>
        <source>end of the curve</source>
        <translation>fin de la courbe</translation>
    </message>
    <message>
        <source>highest point</source>
        <translation>point le plus haut</translation>
    </message>
    <message>
        <source>lowest point</source>
        <translation>point le plus bas</translation>
    </message>
    <message>
        <source>leftmost point</source>
        <translation>point le plus à gauche</translation>
    </message>
    <message>
        <source>rightmost point</source>
        <translation>point le plus à droite</translation>
    </message>
    <message>
        <source>leaves the picture</source>
        <translation>sort de l’image</translation>
    </message>
    <message>
        <source>comes back into the picture</source>
        <translation>revient dans l’image</translation>
    </message>
    <message>
        <source>through the centre</source>
        <translation>passe par le centre</translation>
    </message>
    <message>
        <source>top</source>
        <translation>sommet</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>creux</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>pointe</translation>
    </message>
</context>
</TS>
