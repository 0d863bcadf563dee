#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace mervaline {

struct TextStyle {
  Font font{};
  Color color{};
  std::optional<Vec2> shadow{};  // The offset of a black shadow.
  std::optional<Size> box{};     // The text wraps inside it. Without one it is a single line.
};

// ASCII text, aligned left and top.
class Label : public Node {
 public:
  struct Letter {
    PictureRef picture;
    Vec2 at;
    Color color;
    int opacity = kOpaque;
  };

  Label(std::string text, TextStyle style);

  std::string_view name() const override { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  void SetText(std::string text);
  // Sets every letter's.
  void SetOpacity(int opacity) override;
  // Null for a blank.
  Letter* GetLetter(int index);

 private:
  void Draw(const Transform& to_screen, std::vector<Quad>& quads) const override;
  void LayOut();
  float WordWidth(std::size_t first) const;

  std::string text_;
  TextStyle style_;
  std::vector<Letter> letters_;  // One per character.
};

}  // namespace mervaline
