// Loaded into the program with LD_PRELOAD: records every call of the
// environment's and the locale's functions (getenv, setenv, setlocale,
// uselocale, localeconv, ...) and every thread started and joined, with the
// thread that made the call, in the order they were made, until the program
// maps its first window. Then it writes the record to the file
// RC_ENV_LOCALE_LOG names, one call a line:
//
//   <order> <thread> <main|other> <function> <argument>
//
// <thread> is the pthread_t; pthread_create's argument is the thread it
// started, pthread_join's the thread it joined.
//
// and the program goes on. Calls inside the C library itself (setlocale
// reading LC_ALL) are not seen; those of Qt, fontconfig and the program are.

#include <dlfcn.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct TCall {
  unsigned long Thread;
  bool Main;
  const char *Function;
  char Argument[64];
};

constexpr std::size_t kMaxCalls = 1 << 16;
TCall calls[kMaxCalls];
std::atomic<std::size_t> callCount{0};
std::atomic<bool> written{false};
char logPath[4096];

template <class TFunction>
TFunction Real(const char *name) {
  void *symbol = dlsym(RTLD_NEXT, name);
  if (!symbol) {
    static const char message[] = "env_locale_preload: a function is missing\n";
    (void)!write(2, message, sizeof message - 1);
    _exit(127);
  }
  return reinterpret_cast<TFunction>(symbol);
}

// Takes the call's place in the order; nullptr when the record is full.
TCall *Take(const char *function) {
  const std::size_t at = callCount.fetch_add(1);
  if (at >= kMaxCalls)
    return nullptr;
  TCall &call = calls[at];
  call.Thread = pthread_self();
  call.Main = syscall(SYS_gettid) == getpid();
  call.Function = function;
  return &call;
}

void SetArgument(TCall *call, const char *argument) {
  if (!call)
    return;
  std::snprintf(call->Argument, sizeof call->Argument, "%s", argument ? argument : "(null)");
  for (char &c : call->Argument)
    if (c == ' ' || c == '\n')
      c = '_';
}

void Record(const char *function, const char *argument) { SetArgument(Take(function), argument); }

void RecordThread(TCall *call, pthread_t thread) {
  char text[32];
  std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(thread));
  SetArgument(call, text);
}

void RecordInt(const char *function, long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", value);
  Record(function, text);
}

void WriteLog() {
  if (written.exchange(true) || !logPath[0])
    return;
  const std::size_t count = std::min(callCount.load(), kMaxCalls);
  // Written to a name of its own, then renamed: the reader sees it whole.
  char partial[sizeof logPath + 8];
  std::snprintf(partial, sizeof partial, "%s.part", logPath);
  const int fd = open(partial, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0)
    return;
  char line[160];
  for (std::size_t i = 0; i < count; ++i) {
    const int length =
        std::snprintf(line, sizeof line, "%zu %lu %s %s %s\n", i, calls[i].Thread,
                      calls[i].Main ? "main" : "other", calls[i].Function, calls[i].Argument);
    (void)!write(fd, line, length);
  }
  if (callCount.load() > kMaxCalls)
    (void)!write(fd, "overflow\n", 9);
  close(fd);
  rename(partial, logPath);
}

__attribute__((constructor)) void ReadLogPath() {
  const char *path = Real<char *(*)(const char *)>("getenv")("RC_ENV_LOCALE_LOG");
  if (path)
    std::snprintf(logPath, sizeof logPath, "%s", path);
}

} // namespace

extern "C" {

char *getenv(const char *name) {
  static const auto real = Real<char *(*)(const char *)>("getenv");
  Record("getenv", name);
  return real(name);
}

char *secure_getenv(const char *name) {
  static const auto real = Real<char *(*)(const char *)>("secure_getenv");
  Record("secure_getenv", name);
  return real(name);
}

int setenv(const char *name, const char *value, int overwrite) {
  static const auto real = Real<int (*)(const char *, const char *, int)>("setenv");
  Record("setenv", name);
  return real(name, value, overwrite);
}

int unsetenv(const char *name) {
  static const auto real = Real<int (*)(const char *)>("unsetenv");
  Record("unsetenv", name);
  return real(name);
}

int putenv(char *assignment) {
  static const auto real = Real<int (*)(char *)>("putenv");
  Record("putenv", assignment);
  return real(assignment);
}

int clearenv() {
  static const auto real = Real<int (*)()>("clearenv");
  Record("clearenv", nullptr);
  return real();
}

char *setlocale(int category, const char *locale) {
  static const auto real = Real<char *(*)(int, const char *)>("setlocale");
  // A null locale only asks for the current one.
  Record(locale ? "setlocale" : "setlocale-query", locale);
  return real(category, locale);
}

locale_t newlocale(int mask, const char *locale, locale_t base) {
  static const auto real = Real<locale_t (*)(int, const char *, locale_t)>("newlocale");
  Record("newlocale", locale);
  return real(mask, locale, base);
}

locale_t uselocale(locale_t locale) {
  static const auto real = Real<locale_t (*)(locale_t)>("uselocale");
  // 0 asks; LC_GLOBAL_LOCALE goes back to the process's locale.
  Record("uselocale", locale == nullptr ? "query" : locale == LC_GLOBAL_LOCALE ? "global" : "own");
  return real(locale);
}

locale_t duplocale(locale_t locale) {
  static const auto real = Real<locale_t (*)(locale_t)>("duplocale");
  Record("duplocale", locale == LC_GLOBAL_LOCALE ? "global" : "own");
  return real(locale);
}

void freelocale(locale_t locale) {
  static const auto real = Real<void (*)(locale_t)>("freelocale");
  Record("freelocale", nullptr);
  real(locale);
}

struct lconv *localeconv() {
  static const auto real = Real<struct lconv *(*)()>("localeconv");
  Record("localeconv", nullptr);
  return real();
}

char *nl_langinfo(nl_item item) {
  static const auto real = Real<char *(*)(nl_item)>("nl_langinfo");
  RecordInt("nl_langinfo", item);
  return real(item);
}

// The order of a thread's start is before anything the thread does; that of
// a join after everything it did.
int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                   void *argument) {
  static const auto real =
      Real<int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)>(
          "pthread_create");
  TCall *call = Take("pthread_create");
  const int result = real(thread, attributes, start, argument);
  RecordThread(call, result == 0 ? *thread : 0);
  return result;
}

int pthread_join(pthread_t thread, void **result) {
  static const auto real = Real<int (*)(pthread_t, void **)>("pthread_join");
  const int outcome = real(thread, result);
  RecordThread(Take("pthread_join"), outcome == 0 ? thread : 0);
  return outcome;
}

// The end of the record: the first window goes on the screen.
struct TXcbCookie {
  unsigned int Sequence;
};
TXcbCookie xcb_map_window(void *connection, std::uint32_t window) {
  static const auto real = Real<TXcbCookie (*)(void *, std::uint32_t)>("xcb_map_window");
  WriteLog();
  return real(connection, window);
}

} // extern "C"
