/*
 * Reads the words of one model line into a Statement. ReadAll takes the numbers at the front, then
 * one modifier at a time: the Read methods try it in turn, and the one that knows it takes its
 * operands by moving the shared _next on. Numbers, texture names, argument values and colours go
 * through the scope, so they can differ from copy to copy. The style starts as the inherited one
 * and the line's own words change it.
 */
#include "engine/render/model/statement.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/palette.h"

namespace hn {
namespace {

constexpr size_t kMostCopies = 10000;

class StatementReader {
public:
  StatementReader(const DataLine& line, size_t first, const ModelScope& scope, Statement& statement)
      : _line(line), _scope(scope), _next(first), _out(statement) {}

  void ReadAll() {
    while (NumberFollows()) _out.numbers.push_back(Number());
    while (_next < _line.words.size()) {
      _modifier = _line.words[_next++];
      // A method that returns false has consumed nothing, so the next can try the same word.
      // Colours come last, so a colour named like a modifier can't be reached.
      if (!ReadPlacing() && !ReadCopying() && !ReadForm() && !ReadStyle() && !ReadArgument()) ReadColor();
    }
  }

private:
  bool NumberFollows() const { return _next < _line.words.size() && _scope.IsNumber(_line.words[_next], _line); }

  float Number() {
    if (!NumberFollows()) _line.Fail(fmt::format("'{}' needs more numbers", _modifier));
    return _scope.Number(_line.words[_next++], _line);
  }

  // Braces evaluate from left to right.
  Vec2 Pair() { return Vec2{Number(), Number()}; }
  Vec3 Triple() { return Vec3{Number(), Number(), Number()}; }
  int Count() { return static_cast<int>(std::lround(Number())); }

  int Axis(char letter) const {
    if (letter < 'x' || letter > 'z') _line.Fail(fmt::format("'{}' needs x, y or z", _modifier));
    return letter - 'x';
  }

  // Flags are only ever set, so a shape can't switch off one that its block handed down.
  bool Flag(std::string_view name, bool& flag) const {
    flag |= _modifier == name;
    return _modifier == name;
  }

  bool ReadPlacing() {
    if (_modifier == "at" || Flag("on", _out.restsOn)) {
      _out.pose.position = Triple();
    } else if (_modifier == "rot") {
      // A later 'rot' multiplies from the left and so turns what the earlier ones have already
      // turned.
      _out.pose.rotation = Euler(Triple()) * _out.pose.rotation;
    } else if (_modifier == "scale") {
      // One number scales all axes alike, three scale each; two fail, because Pair then runs out
      // of numbers.
      const float x = Number();
      _out.pose.scale = NumberFollows() ? Vec3(x, Pair()) : Vec3(x);
    } else if (_modifier == "if") {
      // Several conditions must all hold. 'if $i>0' is 0 for copy 0 and 1 for the others.
      _out.wanted &= Number() != 0;
    } else {
      return Flag("off", _out.startsOff);
    }
    return true;
  }

  template <class Place>
  void Multiply(int count, const Place& place) {
    // The limit is on the product: 'repeat' with 200 and then 100 asks for 20000 and fails. A
    // count of 0 is allowed and leaves no copies.
    if (count < 0 || count * _out.copies.size() > kMostCopies) _line.Fail("that is no sensible number of copies");
    std::vector<Placing> copies;
    for (int i = 0; i < count; ++i) {
      const Placing outer = place(static_cast<float>(i));
      for (const Placing& inner : _out.copies) {
        // The new placing goes outside the old, so a copying word acts on the whole group made by
        // those before it: three repeats, then 'mirror xz', make 12.
        copies.push_back({outer.transform * inner.transform, outer.mirrored * inner.mirrored});
      }
    }
    _out.copies = std::move(copies);
  }

  bool ReadCopying() {
    if (_modifier == "mirror") {
      for (char letter : _line.Word(_next++)) {
        Multiply(2, [axis = Axis(letter)](float i) {
          Vec3 signs(1);
          signs[axis] = 1 - 2 * i;
          return Placing{glm::scale(Mat4(1), signs), signs};
        });
      }
    } else if (_modifier == "repeat") {
      // The count is read in its own statement because C++ leaves the order of evaluating a call's
      // arguments open.
      const int count = Count();
      Multiply(count, [step = Triple()](float i) { return Placing{glm::translate(Mat4(1), step * i)}; });
    } else if (_modifier == "ring") {
      const int count = Count();
      Vec3 axis(0);
      // Any one-character word here is taken as the axis, and fails unless it is x, y or z. A
      // longer word is left as the next modifier, and the axis is y.
      axis[_next < _line.words.size() && _line.words[_next].size() == 1 ? Axis(_line.words[_next++][0]) : 1] = 1;
      // Four copies stand at 0, 90, 180 and 270 degrees; 360 is never reached, so none is doubled.
      Multiply(count, [&](float i) { return Placing{glm::mat4_cast(AngleAxis(360 * i / count, axis))}; });
    } else {
      return false;
    }
    return true;
  }

  bool ReadForm() {
    if (_modifier == "axis") {
      _out.axis = Axis(_line.Word(_next++)[0]);
    } else if (_modifier == "arc") {
      _out.arc = Number();
    } else if (_modifier == "taper") {
      _out.taper = Pair();
    } else if (_modifier == "shear") {
      _out.shear = Pair();
    } else if (_modifier == "texture") {
      _out.texture = _scope.Text(_line.Word(_next++), _line);
    } else if (_modifier == "uv") {
      _out.uv = Vec4{Number(), Number(), Number(), Number()};
    } else {
      return false;
    }
    return true;
  }

  bool ReadStyle() {
    ShapeStyle& style = _out.style;
    if (_modifier == "bevel") {
      style.bevel = Number();
    } else if (_modifier == "sides") {
      style.sides = Count();
      // The default of 0 can't be written, so a shape can replace an inherited number of sides but
      // not return to its own.
      if (style.sides < 1 || style.sides > 256) _line.Fail("that is no sensible number of sides");
    } else if (_modifier == "dim") {
      style.dim = Number();
    } else if (_modifier == "alpha") {
      style.alpha = Number();
    } else {
      return Flag("glow", style.glow) || Flag("additive", style.additive) || Flag("fade", style.fade) ||
             Flag("twosided", style.twoSided) || Flag("noshadow", style.noShadow) || Flag("solid", style.solid) ||
             Flag("hidden", style.hidden);
    }
    return true;
  }

  bool ReadArgument() {
    const size_t equals = _modifier.find('=');
    if (equals == _modifier.npos) return false;
    // Only the first '=' splits: with n at 3, 'big=$n=3' passes the comparison's result, so big is
    // '1'.
    _out.arguments.emplace_back(_modifier.substr(0, equals), _scope.Value(_modifier.substr(equals + 1), _line));
    return true;
  }

  void ReadColor() {
    const std::string name = _scope.Text(_modifier, _line);
    const auto point = palette::FindPoint(name);
    // The dereference below relies on Fail not returning.
    if (!point) _line.Fail(fmt::format("'{}' is neither a colour nor a modifier", name));
    _out.style.color = *point;
  }

  const DataLine& _line;
  const ModelScope& _scope;
  size_t _next;
  Statement& _out;
  std::string_view _modifier;
};

}  // namespace

Statement Statement::Read(const DataLine& line, size_t first, const ModelScope& scope, const ShapeStyle& inherited) {
  Statement statement;
  statement.style = inherited;
  StatementReader(line, first, scope, statement).ReadAll();
  return statement;
}

// A scale of (-2, 1, 1) gives the signs (-1, 1, 1), which Multiply's products can be combined
// with.
Placing Statement::Placed() const { return {pose.Matrix(), glm::sign(pose.scale)}; }

}  // namespace hn
