// The host's wild-card match of names (layer names, class names in
// selection filters).
//
// The pattern is a comma-separated list of alternatives; the string matches
// when one alternative matches, ignoring case. In an alternative: '*' any
// run, '?' any one character, '#' a digit, '@' a letter, '.' a character
// that is neither, '[...]' one of a set ('[~...]' none of it, 'a-z'
// ranges), '`' takes the next character literally, and a leading '~'
// inverts the alternative.
#pragma once

#include "adscodes.h"

// RTNORM when the string matches, else RTERROR.
int acutWcMatch(const wchar_t* string, const wchar_t* pattern);
bool AcutWcMatches(const wchar_t* string, const wchar_t* pattern);
