/*
 * Prints logoUrl unchanged and exits with 1 if writing fails.
 */
#include <cstdio>

#include "ui/logo_url.h"

int main() { return std::fputs(logoUrl, stdout) < 0; }
