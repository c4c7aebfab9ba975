#include "engine/util/TextFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

std::string ReadTextFile(const std::string& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string(what) + ": cannot read " + path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw std::runtime_error(std::string(what) + ": error while reading " + path);
  return buffer.str();
}

}  // namespace engine
