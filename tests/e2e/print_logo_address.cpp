// Prints the address the logo hands to the browser, for the test that clicks it.
#include <cstdio>

#include "ui/logo_url.h"
#include "ui/vimo1.h"

int main() { return std::puts(webAddress(logoUrl).c_str()) < 0; }
