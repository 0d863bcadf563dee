/*
 * Turns text into one Letter per character, so that text_ and letters_ share their indices.
 * SetText rebuilds the letters and LayOut places them; Draw then only turns them into quads.
 */
#include "engine/label.h"

#include "engine/director.h"

namespace mervaline {

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
  SetText(std::move(text));
}

void Label::SetText(std::string text) {
  text_ = std::move(text);
  // Pointers from GetLetter end here, as do changes made through them.
  letters_.clear();
  for (const char character : text_) {
    letters_.push_back(
        {director().assets().GetGlyph({style_.font, character}), {}, style_.color, opacity()});
  }
  LayOut();
}

void Label::LayOut() {
  const float line_height = style_.font.size * 1.18F;
  // The pen marks the top of the current line. It starts at the top of the box and moves down, as
  // y is up.
  Vec2 pen{0, style_.box ? style_.box->height : line_height};
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    Letter& letter = letters_[i];
    if (!letter.picture) continue;
    // Only a word after a space can wrap. With a box 100 wide and the pen at 70, a word of 40
    // would reach 110, so it starts a new line.
    const bool starts_word = i > 0 && text_[i - 1] == ' ' && text_[i] != ' ';
    if (style_.box && starts_word && pen.x + WordWidth(i) > style_.box->width) {
      pen = {0, pen.y - line_height};
    }
    // Centres the picture in its line: with a line of 24, a picture of 20 and the pen at 24, its
    // bottom is at 2.
    letter.at = {pen.x, pen.y - (line_height + letter.picture->size.height) / 2};
    pen.x += letter.picture->advance;
  }
  SetSize(style_.box.value_or(Size{pen.x, line_height}));
}

float Label::WordWidth(std::size_t first) const {
  float width = 0;
  for (std::size_t i = first; i < text_.size() && text_[i] != ' '; ++i) {
    if (letters_[i].picture) width += letters_[i].picture->advance;
  }
  return width;
}

void Label::SetOpacity(int opacity) {
  Node::SetOpacity(opacity);
  // Reads the value back because Node has clamped it.
  for (Letter& letter : letters_) letter.opacity = this->opacity();
}

Label::Letter* Label::GetLetter(int index) {
  if (index < 0 || index >= length() || text_[index] == ' ') return nullptr;
  return letters_[index].picture ? &letters_[index] : nullptr;
}

void Label::Draw(const Transform& to_screen, std::vector<Quad>& quads) const {
  const auto draw_letters = [&](Vec2 offset, std::optional<Color> color) {
    for (const Letter& letter : letters_) {
      if (!letter.picture) continue;
      const Size size = letter.picture->size;
      quads.push_back({letter.picture.get(),
                       {0, 0, size.width, size.height},
                       to_screen * Transform::Translation(letter.at + offset),
                       letter.opacity,
                       color.value_or(letter.color)});
    }
  };
  // All shadows go in before the first letter, so none follows a neighbour's letter in the list.
  if (style_.shadow) draw_letters(*style_.shadow, kBlack);
  draw_letters({}, std::nullopt);
}

}  // namespace mervaline
