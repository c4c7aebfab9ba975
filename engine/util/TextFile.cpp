/*
 * Loads whole regular files into a string, with a size limit. Both public functions share
 * ReadRegular, which returns the reason for a failure or an empty string; they differ in whether a
 * symbolic link is followed and in how much the error text says.
 */
#include "engine/util/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// Reads a regular file; "" on success, else why not.
std::string ReadRegular(const char* path, std::string& out, size_t maxBytes, bool followLinks) {
  // O_NONBLOCK lets open() return at once on a FIFO without a writer, so the type check can refuse
  // it. O_NOFOLLOW covers only the last part of the path; links among the parent folders are still
  // followed.
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
  const int fd = ::open(path, flags);
  if (fd < 0) return errno == ELOOP ? "is a symbolic link, which is not followed" : "cannot be read";
  struct stat info {};
  std::string problem;
  // Asking the open descriptor, not the path, means the checks and the read concern the same file.
  if (::fstat(fd, &info) != 0) {
    problem = "cannot be read";
  } else if (!S_ISREG(info.st_mode)) {
    problem = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    problem = "is larger than " + std::to_string(maxBytes) + " bytes";
  }
  if (problem.empty()) {
    out.assign(static_cast<size_t>(info.st_size), '\0');
    size_t filled = 0;
    for (;;) {
      // st_size is only a first guess. The extra room lets read() show the end of the file or data
      // added since; a zero-length read would look like the end.
      if (filled == out.size()) out.resize(out.size() + 4096);
      const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = "cannot be read";
        break;
      }
      if (n == 0) break;
      filled += static_cast<size_t>(n);
      // Checked again because the file can grow after fstat.
      if (filled > maxBytes) {
        problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        break;
      }
    }
    out.resize(filled);
  }
  ::close(fd);
  return problem;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string_view what, std::string& out,
                  std::string& error, size_t maxBytes) {
  const std::string problem = ReadRegular(path.c_str(), out, maxBytes, /*followLinks=*/true);
  if (problem.empty()) return true;
  error = std::string(what) + ": " + path + " " + problem;
  return false;
}

bool ReadDataFile(const std::filesystem::path& path, std::string& out, std::string& error,
                  size_t maxBytes) {
  // Success stores an empty string, so an older message in `error` is cleared.
  error = ReadRegular(path.c_str(), out, maxBytes, /*followLinks=*/false);
  return error.empty();
}

}  // namespace engine
