/*
 * Evaluates an arithmetic expression directly from its text, with no token list or tree in
 * between. evaluate() makes a Parser for the one call, and run() descends through one method per
 * precedence level, from logical() down to atom(), each returning the value of the text it
 * consumed. They all advance the shared cursor pos_, so the order in which they call each other is
 * the grammar. Parentheses and function arguments climb back to logical(), while depth_ bounds
 * that recursion. Syntax errors leave as RecipeError, which ends the parse.
 */
#include "Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "Hash.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

/// Recursive-descent evaluator working straight on the text.
class Parser {
 public:
  Parser(const std::string& text, const Scope& scope) : text_(text), scope_(scope) {}

  double run() {
    double v = logical();
    skipSpace();
    // Text left over after a complete expression is an error, so "2 3" is rejected instead of
    // giving 2.
    if (pos_ != text_.size()) fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw RecipeError("expression \"" + text_ + "\": " + why);
  }

  // The cast matters: std::isspace is undefined for negative char values, which non-ASCII bytes
  // can be.
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  bool accept(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // At the end of the text, compare() sees fewer than two characters and simply reports a
  // mismatch; pos_ never passes size(), so it does not throw.
  bool acceptPair(const char* two) {
    skipSpace();
    if (text_.compare(pos_, 2, two) == 0) {
      pos_ += 2;
      return true;
    }
    return false;
  }

  // && and || treat anything above zero as true and give 0 or 1.
  double logical() {
    // Both operators share this loop and so have equal precedence, grouping from the left: "1 || 0
    // && 0" is (1 || 0) && 0, which gives 0.
    double v = comparison();
    for (;;) {
      if (acceptPair("&&")) {
        // The right side is parsed before the values are combined, because its text must be
        // consumed whatever v is. There is no short circuit, so an error there is raised even when
        // v already decides the result.
        double rhs = comparison();
        v = (v > 0.0 && rhs > 0.0) ? 1.0 : 0.0;
      } else if (acceptPair("||")) {
        double rhs = comparison();
        v = (v > 0.0 || rhs > 0.0) ? 1.0 : 0.0;
      } else {
        return v;
      }
    }
  }

  // Takes at most one comparison and does not loop: in "1 < 2 < 3" the second '<' is left unread
  // and the caller reports it. Parentheses are needed to compare a result again.
  double comparison() {
    double lhs = additive();
    if (acceptPair("==")) return lhs == additive() ? 1.0 : 0.0;
    if (acceptPair("!=")) return lhs != additive() ? 1.0 : 0.0;
    skipSpace();
    if (pos_ < text_.size() && (text_[pos_] == '<' || text_[pos_] == '>')) {
      char op = text_[pos_++];
      bool orEqual = accept('=');
      double rhs = additive();
      if (op == '<') return (orEqual ? lhs <= rhs : lhs < rhs) ? 1.0 : 0.0;
      return (orEqual ? lhs >= rhs : lhs > rhs) ? 1.0 : 0.0;
    }
    return lhs;
  }

  // Looping instead of recursing groups from the left, so "10 - 4 - 3" is 3, and long sums use no
  // nesting depth.
  double additive() {
    double v = multiplicative();
    for (;;) {
      if (accept('+')) {
        v += multiplicative();
      } else if (accept('-')) {
        v -= multiplicative();
      } else {
        return v;
      }
    }
  }

  double multiplicative() {
    double v = unary();
    for (;;) {
      if (accept('*')) {
        v *= unary();
      } else if (accept('/')) {
        double d = unary();
        if (d == 0.0) fail("division by zero");
        v /= d;
      } else if (accept('%')) {
        double d = unary();
        if (d == 0.0) fail("modulo by zero");
        // Floored modulo: "-1 % 4" gives -1 - 4 * floor(-0.25) = 3, where std::fmod would give -1.
        v = v - d * std::floor(v / d);  // always non-negative for positive d, handy for cycles
      } else {
        return v;
      }
    }
  }

  /// Counts one level of nesting for as long as it lives.
  class Nest {
   public:
    explicit Nest(Parser& p) : p_(p) {
      // Every recursive path through the grammar passes a Nest, in atom(), unary() or power(). An
      // atom counts itself, so a number inside 63 parentheses reaches depth 64 and is accepted,
      // and one more pair fails.
      if (++p_.depth_ > kMaxDepth) p_.fail("nested too deeply");
    }
    ~Nest() { --p_.depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    Parser& p_;
  };

  // Signs bind more loosely than '^' because the operand is read through power(): "-2^2" is -(2^2)
  // = -4.
  double unary() {
    if (accept('-')) {
      Nest nest(*this);
      return -unary();
    }
    if (accept('+')) {
      Nest nest(*this);
      return unary();
    }
    return power();
  }

  double power() {
    double base = atom();
    if (accept('^')) {
      Nest nest(*this);
      // Reading the exponent through unary() allows "2^-1" and makes '^' group from the right:
      // "2^3^2" is 2^9 = 512.
      return std::pow(base, unary());
    }
    return base;
  }

  double atom() {
    Nest nest(*this);
    skipSpace();
    if (pos_ >= text_.size()) fail("unexpected end");
    char c = text_[pos_];
    if (accept('(')) {
      double v = logical();
      if (!accept(')')) fail("missing ')'");
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::string name = identifier();
      // A name followed by '(' is a function call and any other name is a variable, so the two
      // kinds of name cannot clash.
      if (accept('(')) {
        std::vector<double> args;
        if (!accept(')')) {
          do {
            args.push_back(logical());
          } while (accept(','));
          if (!accept(')')) fail("missing ')' after arguments of " + name);
        }
        return call(name, args);
      }
      return variable(name);
    }
    fail("unexpected '" + std::string(1, c) + "'");
  }

  // Scans loosely and leaves the judgement to std::stod: "1.2.3" is taken whole, stod stops after
  // "1.2", and the length check rejects it. A leading sign never gets here, since unary() consumes
  // it.
  double number() {
    size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    std::string token = text_.substr(start, pos_ - start);
    try {
      size_t used = 0;
      double v = std::stod(token, &used);
      if (used != token.size()) fail("bad number '" + token + "'");
      return v;
    } catch (const std::logic_error&) {
      fail("bad number '" + token + "'");
    }
  }

  std::string identifier() {
    size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // The constants are checked first, so a scope entry named pi or tau is never seen.
  double variable(const std::string& name) const {
    if (name == "pi") return std::numbers::pi;
    if (name == "tau") return 2.0 * std::numbers::pi;
    if (auto v = scope_.number(name)) return *v;
    fail("unknown variable '" + name + "'");
  }

  void arity(const std::string& name, const std::vector<double>& args, size_t n) const {
    if (args.size() != n) {
      fail(name + "() takes " + std::to_string(n) + " argument(s), got " +
           std::to_string(args.size()));
    }
  }

  // Arguments arrive already evaluated, which holds for if() too: "if(x, 1/x, 0)" still fails with
  // a division by zero when x is 0.
  double call(const std::string& name, const std::vector<double>& a) const {
    using Fn1 = double (*)(double);
    struct Unary {
      const char* name;
      Fn1 fn;
    };
    // One-argument functions, found by linear search. asin, acos, sqrt and log pull their input
    // into the valid domain, so a slight rounding overshoot such as acos(1.0000001) gives 0 and
    // not NaN.
    static const Unary kUnary[] = {
        {"sin", [](double x) { return std::sin(x); }},
        {"cos", [](double x) { return std::cos(x); }},
        {"tan", [](double x) { return std::tan(x); }},
        {"asin", [](double x) { return std::asin(std::clamp(x, -1.0, 1.0)); }},
        {"acos", [](double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }},
        {"atan", [](double x) { return std::atan(x); }},
        {"abs", [](double x) { return std::fabs(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"ceil", [](double x) { return std::ceil(x); }},
        {"round", [](double x) { return std::round(x); }},
        {"fract", [](double x) { return x - std::floor(x); }},
        {"sqrt", [](double x) { return std::sqrt(std::max(0.0, x)); }},
        {"exp", [](double x) { return std::exp(x); }},
        {"log", [](double x) { return std::log(std::max(1e-12, x)); }},
        {"sign", [](double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }},
        {"rad", [](double x) { return x * std::numbers::pi / 180.0; }},
        {"deg", [](double x) { return x * 180.0 / std::numbers::pi; }},
        // Triangle wave with period 1: 0 at whole numbers, 1 halfway.
        {"tri", [](double x) { return 1.0 - std::fabs(2.0 * (x - std::floor(x)) - 1.0); }},
        // Deterministic pseudo-random value in [0, 1) for any number, e.g. hash(i + 7).
        {"hash", [](double x) { return Hash::unit(x); }},
        // Smooth 1D value noise in [0, 1), for flicker.
        {"noise", [](double x) { return Hash::valueNoise1(x); }},
    };
    for (const auto& u : kUnary) {
      if (name == u.name) {
        arity(name, a, 1);
        return u.fn(a[0]);
      }
    }
    if (name == "min" || name == "max") {
      if (a.empty()) fail(name + "() needs arguments");
      double v = a[0];
      for (double x : a) v = name == "min" ? std::min(v, x) : std::max(v, x);
      return v;
    }
    if (name == "pow") {
      arity(name, a, 2);
      return std::pow(a[0], a[1]);
    }
    if (name == "atan2") {
      arity(name, a, 2);
      return std::atan2(a[0], a[1]);
    }
    if (name == "step") {
      arity(name, a, 2);
      // The threshold comes first and the tested value second: step(3, 5) is 1.
      return a[1] >= a[0] ? 1.0 : 0.0;
    }
    if (name == "clamp") {
      arity(name, a, 3);
      // std::clamp requires low <= high, so the bounds are sorted first and may be given in either
      // order.
      return std::clamp(a[0], std::min(a[1], a[2]), std::max(a[1], a[2]));
    }
    if (name == "mix") {
      arity(name, a, 3);
      return a[0] + (a[1] - a[0]) * a[2];
    }
    if (name == "smoothstep") {
      arity(name, a, 3);
      // Equal edges would divide by zero below, so the ramp becomes a hard step. Otherwise
      // smoothstep(0, 10, 2.5) has x = 0.25 and returns 0.15625.
      if (a[1] == a[0]) return a[2] >= a[0] ? 1.0 : 0.0;
      double x = std::clamp((a[2] - a[0]) / (a[1] - a[0]), 0.0, 1.0);
      return x * x * (3.0 - 2.0 * x);
    }
    if (name == "if") {
      arity(name, a, 3);
      return a[0] > 0.0 ? a[1] : a[2];
    }
    fail("unknown function '" + name + "'");
  }

  static constexpr int kMaxDepth = 64;  // keeps hostile input from exhausting the stack

  // Both references are borrowed, so the text and the scope must outlive the parser.
  const std::string& text_;
  const Scope& scope_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

double Expression::evaluate(const std::string& text, const Scope& scope) {
  double v = Parser(text, scope).run();
  // Catches overflow and NaN from functions, such as "exp(1000)" or "(-1)^0.5". Only the final
  // value is checked: "1/exp(1000)" passes through infinity and yields 0.
  if (!std::isfinite(v)) throw RecipeError("expression \"" + text + "\" is not a finite number");
  return v;
}

}  // namespace hb::tools
