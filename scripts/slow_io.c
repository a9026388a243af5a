// LD_PRELOAD shim for scripts/killtest.sh: sleeps before fsync, fdatasync and the rename
// calls, so a kill at a random moment often lands inside a save's write window.
// SLOW_IO_USEC sets the pause (default 2000 microseconds).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void Pause(void) {
  static long usec = -1;
  if (usec < 0) {
    const char* text = getenv("SLOW_IO_USEC");
    usec = text ? atol(text) : 2000;
  }
  if (usec > 0) usleep((useconds_t)usec);
}

#define NEXT(name) ((name##_fn)dlsym(RTLD_NEXT, #name))

typedef int (*fsync_fn)(int);
typedef int (*fdatasync_fn)(int);
typedef int (*rename_fn)(const char*, const char*);
typedef int (*renameat_fn)(int, const char*, int, const char*);
typedef int (*renameat2_fn)(int, const char*, int, const char*, unsigned int);

int fsync(int fd) {
  Pause();
  return NEXT(fsync)(fd);
}

int fdatasync(int fd) {
  Pause();
  return NEXT(fdatasync)(fd);
}

int rename(const char* from, const char* to) {
  Pause();
  return NEXT(rename)(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  Pause();
  return NEXT(renameat)(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  Pause();
  return NEXT(renameat2)(fromDir, from, toDir, to, flags);
}
