#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarvex::platform {

// A value another program serves through a link: a number, or a text when it serves no
// number.
struct LinkValue {
  std::optional<double> number;
  std::string text;
};

// What a program hears about a value it set: the value now in effect; or, when the value
// was refused, why (the message the user would read); or neither when the program cannot
// take a value now.
struct LinkInputAnswer {
  std::optional<std::string> inEffect;
  std::string refusal;
};

// What this program serves to others: named items they read, and named inputs they set.
class LinkSource {
 public:
  virtual ~LinkSource() = default;
  // The current text of a served item.
  virtual std::string ItemText(const std::string& item) const = 0;
  // Another program sets an input to `text`. The program checks it as it checks a linked
  // value and answers at once, never waiting for the user.
  virtual LinkInputAnswer SetInput(const std::string& input, const std::string& text) = 0;
};

// Links between running programs of the desktop session (the session bus). The program
// serves one LinkSource under its own name, announces when its items change, and follows
// items of other programs. A program without a session bus has no LinkService at all.
class LinkService {
 public:
  virtual ~LinkService() = default;
  // Serves `source` from now on; false when the program's name is taken on the bus (the
  // items are then reachable only under the connection's own name).
  virtual bool Serve(LinkSource& source) = 0;
  // The served items have changed: every program following them is told their values.
  virtual void ItemsChanged() = 0;
  // Follows `item` of `topic` ("bus name|object path") for the link `key`: answers the
  // item's current value, or nothing when the other program does not answer, and from now
  // on calls `onChange` with every new value it announces. A link followed earlier under
  // the same key ends first.
  virtual std::optional<LinkValue> Follow(const std::string& key, const std::string& topic, const std::string& item,
                                          std::function<void(const LinkValue&)> onChange) = 0;
  // Ends the link `key`; nothing when there is none.
  virtual void Unfollow(const std::string& key) = 0;
};

}  // namespace tarvex::platform
