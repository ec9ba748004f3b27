#include "cli/help_text.h"

#include "plan/plan.h"

namespace cli {

const char *const kHelpText =
    R"(Usage: record-calculator [SETTING]... --disk=GB [--format=FORMAT] [--separator=C]
  or:  record-calculator [SETTING]... --days=DAYS [--hours=H] [--format=FORMAT] [--separator=C]
  or:  record-calculator --compare [SETTING]... (--disk=GB | --days=DAYS [--hours=H])
         [--need-days=D [--need-hours=H] | --need-gb=G] [--format=FORMAT]
)"
#if RC_CLI_BATCH
    R"(  or:  record-calculator [SETTING]... --batch=FILE
)"
#endif
    R"(Work out how long a disk lasts on a video recorder (--disk), or how large a disk
a recording time needs (--days), with the images per second of each camera;
the same texts as the Record Calculator window.

Settings (a list text is matched ignoring case; the default is the window's
starting state):
      --firmware=VERSION      1.44A or 1.53A (default 1.53A)
      --standard=STANDARD     NTSC or PAL (default NTSC)
      --audio=AUDIO           off, mono or stereo (default off)
      --sampling=RATE         8K, 22K or 44K (default 22K)
      --cameras=N             cameras in use, 1 to 16 (default 1)
      --normal-rate=N         normal record rate in images per second: 1 to 60
                                for NTSC, 1 to 50 for PAL, or none (default 30
                                for NTSC, 25 for PAL)
      --normal-quality=Q      Best, High, Standard or Basic (default High)
      --alarm-rate=N          alarm record rate: 1 to 60 for NTSC, 1 to 50 for
                                PAL (default 60 for NTSC, 50 for PAL)
      --alarm-quality=Q       Best, High, Standard or Basic (default High)
      --alarm=LIST            the cameras whose alarm is active, as 1,3
      --modes=LIST            alarm record mode of each camera in use, in
                                order: NORMAL, DOUBLE, INTERLEAVED or EXCLUSIVE;
                                cameras not listed keep INTERLEAVED

Question (one of them):
      --disk=GB               the record time of a disk of GB gigabytes; read
                                as the window reads its field
      --days=DAYS             the disk size for DAYS days (read with the
                                decimal separator of the output) ...
      --hours=H               ... and H more hours, 0 to 23 (default 0)

Comparison:
      --compare               every record rate and quality side by side for the
                                question: the normal rate and quality, or the
                                alarm ones when an alarm is active; rates a cap
                                holds to one answer are one row
      --need-days=D           with --disk: mark the answers that keep at least
                                D days (0 to 99999) at the worst end of their
                                margin (+), and the highest rate per quality
                                that does (*) ...
      --need-hours=H          ... and H more hours, 0 to 23 (default 0)
      --need-gb=G             with --days: mark the disk sizes of at most G
                                gigabytes at the worst end of their margin

Output:
      --format=FORMAT         text (default) or json
      --separator=C           the decimal separator; by default the user's
                                locale's for text and "." for json
)"
#if RC_CLI_BATCH
    R"(      --batch=FILE            read one request per row of a CSV file (- for
                                standard input), whose header row names the
                                options without dashes; an empty cell takes the
                                setting of the command line; write one JSON
                                object per row (JSON Lines)
)"
#else
    R"(      --batch=FILE            not in this build: it has no CSV reader
)"
#endif
    R"(      --help                  display this help and exit
      --version               output version information and exit

Exit status:
 0  if OK,
 1  if the calculation failed (the window's error message goes to standard
    error) or any row of a batch failed,
 2  if the command line was wrong (an unknown option, a value outside its list
    or range).
)";

const char *const kVersionText = "record-calculator (Record Calculator) " RC_PROGRAM_VERSION R"(
Copyright (C) 2026 The Record Calculator developers.
License MIT: the terms are in the file LICENSE of the sources.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

} // namespace cli
