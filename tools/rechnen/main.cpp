/*
 * Passes the arguments after the program name and the standard streams to Programm.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/rechnen/profil_rechner.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  return tarvex::rechnen::Programm(argumente, std::cin, std::cout, std::cerr);
}
