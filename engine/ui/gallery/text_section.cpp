/*
 * Adds four labels to the column that exercise markup, Latin and Cyrillic text, an inline icon and
 * wrapping. The first three get a preferred height by passing the node from Label straight to
 * Height.
 */
#include "engine/ui/gallery/gallery_sections.h"

#include "engine/ui/gallery/gallery_blocks.h"

namespace engine::gallery {

void BuildTextSection(Node* column) {
  Height(Label(column, "Title", "<b><size=72>Engine gallery</size></b>", 60, TextAnchor::MiddleCenter), 90);
  Height(Label(column, "Greeting", "Hello, world!  <color=#ffcc33>Привет, мир!</color>", 56, TextAnchor::MiddleCenter), 72);
  // The coin is looked up by name through the resolver that RegisterEngineGallery installs.
  Height(Label(column, "Rich",
               "Gold <sprite name=coin> <b>1 250</b>, <color=#66ddff>cyan</color>, <color=#ff668880>faded</color>, "
               "<size=30>small</size> <size=150%>big</size>",
               42, TextAnchor::MiddleCenter),
         70);
  Node* para = Label(column, "Paragraph",
                     "Съешь же ещё этих мягких французских булок, да выпей чаю. "
                     "The quick brown fox jumps over the lazy dog.",
                     36, TextAnchor::UpperLeft);
  (void)para;  // its height follows the wrapped text
}

}  // namespace engine::gallery
