/*
 * Holds the program's one Ports object, made when ports() is first called.
 */
#include "engine/ports.h"

namespace mervaline {

Ports& ports() {
  static Ports instance;
  return instance;
}

}  // namespace mervaline
