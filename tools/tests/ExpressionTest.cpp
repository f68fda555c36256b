/*
 * Evaluates short formula texts and compares the results with known values, then feeds in
 * malformed texts that have to end in a RecipeError. Variables reach the evaluator through a
 * Scope, which the second test leaves empty.
 */
#include <gtest/gtest.h>

#include "Expression.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

TEST(Expression, EvaluatesArithmeticFunctionsAndVariables) {
  Scope scope;
  scope.setNumber("t", 0.5);
  scope.setNumber("f", 3);
  struct Case {
    const char* text;
    double want;
  };
  // Several rows pin down grouping: 2^3^2 is 2^9 = 512, not 8^2 = 64, and -2^2 negates after the
  // power. -1 % 3 gives 2, where std::fmod would give -1.
  const Case cases[] = {
      {"1 + 2*3", 7},         {"(1 + 2)*3", 9},
      {"2^3^2", 512},         {"-2^2", -4},
      {"7 % 3", 1},           {"-1 % 3", 2},
      {"10/4", 2.5},          {"t*10", 5},
      {"f - 1", 2},           {"sin(pi/2)", 1},
      {"clamp(5, 0, 3)", 3},  {"mix(10, 20, t)", 15},
      {"max(1, 7, 3)", 7},    {"min(4, -2)", -2},
      {"1 < 2 && 3 > 4", 0},  {"1 < 2 || 3 > 4", 1},
      {"f == 3", 1},          {"f != 3", 0},
      {"if(f - 3, 1, 2)", 2}, {"smoothstep(0, 1, t)", 0.5},
      {"tri(0.5)", 1},        {"floor(2.7) + fract(1.25)", 2.25},
      {"1e2", 100},           {"2 <= 2", 1},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Expression::evaluate(c.text, scope), c.want, 1e-9) << c.text;
  }
  double h = Expression::evaluate("hash(f)", scope);
  EXPECT_GE(h, 0.0);
  EXPECT_LT(h, 1.0);
  EXPECT_EQ(h, Expression::evaluate("hash(3)", scope));  // deterministic
}

TEST(Expression, RejectsBrokenTextWithARecipeError) {
  Scope scope;
  // An overflow counts as broken too: exp(1000) exceeds the range of double.
  for (const char* text : {"1 +", "foo", "1/0", "5 % 0", "max()", "sin(1, 2)", "2 $", "(1",
                           "nosuch(1)", "", "1..2", "exp(1000)"}) {
    EXPECT_THROW(Expression::evaluate(text, scope), RecipeError) << text;
  }
  // Absurdly deep nesting is refused instead of exhausting the stack.
  std::string calls;
  for (int i = 0; i < 100000; ++i) calls += "abs(";
  for (const std::string& deep : {std::string(100000, '(') + "1", std::string(100000, '-') + "1",
                                  calls + "1", "2" + std::string(100000, '^') + "2"}) {
    EXPECT_THROW(Expression::evaluate(deep, scope), RecipeError);
  }
  // Twenty levels have to pass, so the depth limit cannot be set so low that it refuses ordinary
  // formulas.
  EXPECT_EQ(Expression::evaluate(std::string(20, '(') + "2" + std::string(20, ')'), scope), 2);
}

}  // namespace
}  // namespace hb::tools
