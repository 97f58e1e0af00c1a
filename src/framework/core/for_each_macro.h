#pragma once

// DRUMFIELD_FOR_EACH(macro, ctx, a, b, c) expands to macro(ctx, a) macro(ctx, b)
// macro(ctx, c). Used by the record and enumeration declarations; handles
// lists of several hundred names (the resource enumeration is long).
#define DRUMFIELD_PARENS ()
#define DRUMFIELD_EXPAND(...) \
  DRUMFIELD_EXPAND4(DRUMFIELD_EXPAND4(DRUMFIELD_EXPAND4(DRUMFIELD_EXPAND4(__VA_ARGS__))))
#define DRUMFIELD_EXPAND4(...) \
  DRUMFIELD_EXPAND3(DRUMFIELD_EXPAND3(DRUMFIELD_EXPAND3(DRUMFIELD_EXPAND3(__VA_ARGS__))))
#define DRUMFIELD_EXPAND3(...) \
  DRUMFIELD_EXPAND2(DRUMFIELD_EXPAND2(DRUMFIELD_EXPAND2(DRUMFIELD_EXPAND2(__VA_ARGS__))))
#define DRUMFIELD_EXPAND2(...) \
  DRUMFIELD_EXPAND1(DRUMFIELD_EXPAND1(DRUMFIELD_EXPAND1(DRUMFIELD_EXPAND1(__VA_ARGS__))))
#define DRUMFIELD_EXPAND1(...) __VA_ARGS__

#define DRUMFIELD_FOR_EACH(macro, ctx, ...) \
  __VA_OPT__(DRUMFIELD_EXPAND(DRUMFIELD_FOR_EACH_STEP(macro, ctx, __VA_ARGS__)))
#define DRUMFIELD_FOR_EACH_STEP(macro, ctx, first, ...) \
  macro(ctx, first) __VA_OPT__(DRUMFIELD_FOR_EACH_AGAIN DRUMFIELD_PARENS(macro, ctx, __VA_ARGS__))
#define DRUMFIELD_FOR_EACH_AGAIN() DRUMFIELD_FOR_EACH_STEP
