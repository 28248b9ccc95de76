/*
 * Implements the Host's file primitives: an atomic writer that replaces by rename, whole-file
 * readers, folder creation, and path queries that swallow errors. The writer resolves a link to
 * its target and keeps the target's permission bits. It then writes and flushes a temporary file
 * in the target's folder, renames it over the target, and flushes the folder. One process-wide
 * test fault can be armed to fail a step of a later write; a step consumes it only when the step
 * matches.
 */
#include "host/support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "host/support/os_error.h"
#include "host/support/utf8.h"

namespace lorvane {
namespace {

struct InjectedFault {
  testing::WriteStep step;
  int errnum;
};
// At most one fault is pending, and arming a new one replaces the old. A fault whose step a write
// never reaches stays armed for a later write.
std::optional<InjectedFault> g_fault;

// Returns the injected errno for this step (consuming the fault), or 0.
int injected(testing::WriteStep step) {
  if (!g_fault || g_fault->step != step) return 0;
  const int e = g_fault->errnum;
  g_fault.reset();
  return e;
}

// Owns a descriptor and closes it on destruction unless release() has handed it back, so early
// returns do not leak it.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

Status fail(int errnum) {
  return error(os_error_text(errnum));
}

// Repeats write until every byte is out, because write may accept only part of the buffer.
// Interrupted calls are retried; any other failure leaves errno for the caller.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void sync_folder(const fs::path& dir) {
  // An empty parent means the target was a bare name in the current folder. Failures are ignored
  // because the rename has already succeeded.
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

namespace testing {
void fail_next_write(WriteStep step, int errnum) {
  g_fault = InjectedFault{step, errnum};
}
}  // namespace testing

Status write_file_atomic(const fs::path& requested, std::string_view bytes) {
  // Writing through a link replaces the file it points to, not the link.
  fs::path target = requested;
  std::error_code ec;
  // If the link cannot be resolved, the link path itself is replaced.
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  const fs::path dir = target.parent_path();

  mode_t mode = 0666;
  // umask can only be read by setting it, so it is set to 0 and restored at once. With umask 022,
  // a new file gets 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  mode &= ~mask;
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return fail(EISDIR);
    // An existing file keeps its own permission bits, including setuid, setgid and sticky.
    mode = existing.st_mode & 07777;
  }

  // A short fixed prefix keeps the temporary name valid whatever the target's length.
  std::string tmpl = (dir / ".lorvane-save-XXXXXX").string();
  if (int e = injected(testing::WriteStep::open)) return fail(e);
  // The temporary file sits in the target's folder, so the later rename stays on one file system.
  const int raw = ::mkstemp(tmpl.data());
  if (raw < 0) return fail(errno);
  Fd fd(raw);
  // Closes and removes the temporary file before reporting, so a failed step leaves no stray file
  // behind.
  const auto abandon = [&](int e) {
    ::close(fd.release());
    ::unlink(tmpl.c_str());
    return fail(e);
  };
  if (int e = injected(testing::WriteStep::write)) return abandon(e);
  if (!write_all(fd.get(), bytes)) return abandon(errno);
  ::fchmod(fd.get(), mode);
  if (int e = injected(testing::WriteStep::sync)) return abandon(e);
  // Flushing before the rename ensures that, after a crash, the target name never points at
  // unwritten data.
  if (::fsync(fd.get()) != 0) return abandon(errno);
  if (::close(fd.release()) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    return fail(e);
  }
  if (int e = injected(testing::WriteStep::rename)) {
    ::unlink(tmpl.c_str());
    return fail(e);
  }
  // rename swaps the target in one step; if it fails, the old file is left as it was.
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    const int e = errno;
    ::unlink(tmpl.c_str());
    return fail(e);
  }
  sync_folder(dir);
  return {};
}

Result<std::string> read_file_bytes(const fs::path& path) {
  const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (raw < 0) return error(os_error_text(errno));
  Fd fd(raw);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return error(os_error_text(errno));
  // Opening a folder read-only succeeds, so folders are refused here with EISDIR.
  if (S_ISDIR(st.st_mode)) return error(os_error_text(EISDIR));
  std::string out;
  // The size is only a capacity hint. Reading continues to end of file, so a file whose stat size
  // is 0 or out of date is still read whole.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return error(os_error_text(errno));
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

Result<std::string> read_text_file(const fs::path& path) {
  auto bytes = read_file_bytes(path);
  if (!bytes) return bytes;
  if (!is_valid_utf8(*bytes)) return error("stream did not contain valid UTF-8");
  return bytes;
}

Status create_dirs(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return error(os_error_text(ec));
  // create_directories reports success when a file of that name exists.
  if (!fs::is_directory(dir, ec)) return error(os_error_text(EEXIST));
  return {};
}

bool path_exists(const fs::path& path) {
  std::error_code ec;
  // A query error, such as permission denied, counts as "does not exist".
  return fs::exists(path, ec);
}

bool is_directory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::string path_text(const fs::path& path) {
  return utf8_lossy(path.native());
}

}  // namespace lorvane
