// Help texts of vornapiapp. Value lines print the library's own constants.
#include <string.h>

#include "AppLog.h"

namespace {

// Prints the usage text for one topic or the list of topics, and touches neither the library
// session nor the log. printCmdHelp looks the word up in kTopics and calls that topic's function;
// a word it does not find leads to printHelp. Topic functions build their text from puts,
// commandLine for aligned syntax lines, and VALUE_LINE for a constant's number and name. The
// longer cm and i2c texts are held in tables and printed by a loop.
#define VALUE_LINE(name) printf("  %d, %s\n", static_cast<int>(name), #name)

// "  <syntax padded to width>\t <description>"
void commandLine(int width, const char *syntax, const char *description)
{
    // The star takes the column width from the argument. With width 17, "getcap" is followed by 11
    // spaces; a syntax longer than the width is printed whole and pushes its description to the
    // right, so each topic passes a width that fits its longest entry.
    printf("  %-*s\t %s\n", width, syntax, description);
}

void helpGetString()
{
    // puts adds its own newline, so the one in the string leaves a blank line under the usage.
    puts("Usage: sudo vornapiapp getstring <id>\n");
    puts("There are ids used in HW monitor:");
    // The macro turns its argument into text as written, so the number and the name come from one
    // token and cannot drift apart. A name the library headers do not define fails to compile.
    VALUE_LINE(EAPI_ID_BOARD_MANUFACTURER_STR);
    VALUE_LINE(EAPI_ID_BOARD_NAME_STR);
    VALUE_LINE(EAPI_ID_BOARD_REVISION_STR);
    VALUE_LINE(EAPI_ID_BOARD_SERIAL_STR);
    VALUE_LINE(EAPI_ID_BOARD_BIOS_REVISION_STR);
    VALUE_LINE(EAPI_ID_BOARD_HW_REVISION_STR);
    VALUE_LINE(EAPI_ID_BOARD_PLATFORM_TYPE_STR);
}

// The ids are those a user can pass as the single argument of getvalue. The lines are text only:
// adding one here documents an id but does not make the command handle it.
void helpGetValue()
{
    puts("Usage: sudo vornapiapp getvalue <id>\n");
    puts("There are ids used in HW monitor:");
    VALUE_LINE(EAPI_ID_GET_EAPI_SPEC_VERSION);
    VALUE_LINE(EAPI_ID_BOARD_BOOT_COUNTER_VAL);
    VALUE_LINE(EAPI_ID_BOARD_RUNNING_TIME_METER_VAL);
    VALUE_LINE(EAPI_ID_BOARD_PNPID_VAL);
    VALUE_LINE(EAPI_ID_BOARD_PLATFORM_REV_VAL);
    VALUE_LINE(EAPI_ID_BOARD_DRIVER_VERSION_VAL);
    VALUE_LINE(EAPI_ID_BOARD_LIB_VERSION_VAL);
    VALUE_LINE(EAPI_ID_HWMON_CPU_TEMP);
    VALUE_LINE(EAPI_ID_HWMON_CHIPSET_TEMP);
    VALUE_LINE(EAPI_ID_HWMON_SYSTEM_TEMP);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_VCORE);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_2V5);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_3V3);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_VBAT);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_5V);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_5VSB);
    VALUE_LINE(EAPI_ID_HWMON_VOLTAGE_12V);
    VALUE_LINE(EAPI_ID_HWMON_FAN_CPU);
    VALUE_LINE(EAPI_ID_HWMON_FAN_SYSTEM);
    VALUE_LINE(VORN_ID_HWMON_VOLTAGE_VTT);
    VALUE_LINE(VORN_ID_HWMON_VOLTAGE_DCIN);
    VALUE_LINE(VORN_ID_HWMON_CURRENT_SYSTEM);
}

void helpSetValue()
{
    puts("Usage: sudo vornapiapp setvalue <id> <value>\n");
    puts("There are ids used in HW monitor:");
    // Written out instead of using VALUE_LINE because a unit follows the name. The number still
    // comes from the constant, but the name in the string has to be kept in step by hand.
    printf("  %d, EAPI_ID_HWMON_FAN_CPU; the unit of the value: RPM\n",
           static_cast<int>(EAPI_ID_HWMON_FAN_CPU));
    printf("  %d, EAPI_ID_HWMON_FAN_SYSTEM; the unit of the value: RPM\n",
           static_cast<int>(EAPI_ID_HWMON_FAN_SYSTEM));
}

// The letters x, y, z and t stand for the words that the start handler reads as argv[3] to
// argv[6], in that order.
void helpWatchdog()
{
    puts("Usage: sudo vornapiapp watchdog <command> [<args>]\n");
    puts("There are commands used in Watchdog Timer:");
    commandLine(17, "getcap", "Get the capability of the Watchdog Timer");
    // The start handler turns t into whole seconds and fires five triggers, so t=2000 spaces them
    // two seconds apart.
    commandLine(17, "start x y z t",
                "Start the Watchdog Timer with x:Delay ms., y:Event Timeout ms., and z:Reset "
                "Timeout ms. In every t ms., the trigger will be generated. ");
}

// Width 22 leaves one column after the longest syntax, "setdirection <id> x y", which has 21
// characters.
void helpGpio()
{
    puts("Usage: sudo vornapiapp gpio <command> <id> [<args>]\n");
    puts("There are commands used in GPIO:");
    commandLine(22, "getcap <id>", "Get the capability of <id>");
    commandLine(22, "getdirection <id> x", "Get direction of <id> with bit mask x");
    commandLine(22, "getlevel <id> x", "Get level of <id> with bit mask x");
    // Neighbouring string literals join into one argument, so the space before each closing quote
    // is needed to keep the words apart.
    commandLine(22, "setdirection <id> x y",
                "Set direction y on <id> with bit mask x, which y=0 means output and y=1 means "
                "input");
    commandLine(22, "setlevel <id> x y",
                "Set level y on <id> with bit mask x, which y=0 means low and y=1 means high");
    puts("There are <id> used in GPIO:");
    // Two ways to address the same 96 pins: a number from 0 to 95 names one pin, and the ids from
    // 65536 name groups of 32.
    puts("  0-95, single port addressing; EX. sudo vornapiapp gpio getcap 0 ");
    // Bank k has the id 65536 + k and covers pins 32k to 32k + 31. Pin 40, for example, falls in
    // bank 1, which is 65537.
    puts("  65536, bank addressing(GPIOs 0-31); EX. sudo vornapiapp gpio getcap 65536 ");
    puts("  65537, bank addressing(GPIOs 32-63) ");
    puts("  65538, bank addressing(GPIOs 64-95) ");
}

void helpLed()
{
    puts("Usage: sudo vornapiapp led <command> [<args>]\n");
    puts("There are commands used in LED:");
    commandLine(17, "getnumberofleds", "Get the number of the LEDs");
    commandLine(17, "getcap", "Get the capability of the LEDs");
    // x is word 4 and y is word 5, the order in which the handler passes them to the library.
    commandLine(17, "setoccupied x y", "Set the occupied flag y on LED x");
    // The deeper indent marks these two lines as notes on setoccupied, so they have to stay
    // directly below it.
    puts("    If y=0, the system will not occupy the control of LED x.");
    puts("    If y=1, the system will occupy the the control of LED x.");
    commandLine(17, "turnon x y", "Turn LED x on with the color y");
    commandLine(17, "turnoff x", "Turn LED x off");
}

// The argument groups below follow the order of the words in the set syntax: id, frequency, day of
// month, day of week, then the time.
void helpSystemBoot()
{
    puts("Usage: sudo vornapiapp systemboot <command> <id> [<args>]\n");
    puts("There are commands used in System Boot:");
    commandLine(69, "get <id>", "Get the information of the System Boot <id>");
    // This syntax has 65 characters, which is why the column is 69 wide even for the short get
    // entry above.
    commandLine(69, "set <id> <freq> <dayofmonth> <dayofweek> <hour> <minute> <second>",
                "Set the information of the System Boot <id>");
    puts("There are <id> used in System Boot:");
    // The numbers printed are the ones to type. The get command turns an id back into a name by
    // its position in a table of its own, so that table has to agree with these constants.
    VALUE_LINE(VORN_ID_SYSTEM_BOOT_BOOTUP);
    VALUE_LINE(VORN_ID_SYSTEM_BOOT_SHUTDOWN);
    VALUE_LINE(VORN_ID_SYSTEM_BOOT_SLEEP);
    VALUE_LINE(VORN_ID_SYSTEM_BOOT_RESTART);
    puts("There are <freq> used in System Boot:");
    VALUE_LINE(VORN_SYSTEM_BOOT_DISABLE_FREQUENCY);
    VALUE_LINE(VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_DAILY);
    VALUE_LINE(VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_WEEKLY);
    VALUE_LINE(VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY);
    puts("There are <dayofmonth> used in System Boot:");
    puts("  1-31, which means 1st, 2nd, ..., or 31th of month");
    puts("There are <dayofweek> used in System Boot:");
    // The get command's day table starts with Sunday at index 0. The vcprtc topic counts
    // differently, from 1 for Monday, so the two ranges are not interchangeable.
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_SUNDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_MONDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_TUESDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_WEDNESDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_THURSDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_FRIDAY);
    VALUE_LINE(VORN_SYSTEM_BOOT_WEEKLY_SATURDAY);
    puts("There are <hour> used in System Boot:");
    puts("  0-23, according to 24-hour clock");
    puts("There are <minute> used in System Boot:");
    puts("  0-59, the unit of the value: minute");
    puts("There are <second> used in System Boot:");
    puts("  0-59, the unit of the value: second");
}

// One line of a command table. Both pointers refer to string literals, which last for the whole
// run, so nothing is owned or freed.
struct Command {
    const char *syntax;
    const char *description;
};

// Printed from top to bottom, so the order here is the order the user sees. The table feeds the
// help text alone; a command's handler is declared elsewhere, and an entry added here does not
// create one.
constexpr Command kCmCommands[] = {
    {"getmodeminfo", "Get the <index> and other information of the modems."},
    {"getnumberofmodems", "Get the number of the modems."},
    {"startnetwork <index>", "Start the network connectivity of modem with <index>."},
    {"stopnetwork <index>", "Stop the network connectivity of modem with <index>."},
    {"poweron <index>", "Power on modem with <index>."},
    {"poweroff <index>", "Power off modem with <index>."},
    {"restart <index>", "Power off and power on modem with <index>."},
    {"getattachedstatus <index>", "Get the attached status of modem with <index>."},
    {"getstatus <index>",
     "Get the status of the network connection and the info. of IP of modem with <index>."},
    {"switchsim <index> x", "Switch to the SIM slot x on modem with <index>."},
    {"unlockpin <index> x", "Unlock the SIM of modem with <index> by the PIN code x."},
    {"setflightmode <index> x",
     "Turn on or turn off the flight mode of modem with <index>. x=0 for OFF; x=1 for ON."},
    {"setapn x", "Set APN to x."},
    {"setuser x", "Set the user name to x."},
    {"setpassword x", "Set the password to x."},
    {"setiptype x", "Set the IP type to x. x=0 for IPv4; x=1 for IPv6; x=2 for IPv4/IPv6."},
    {"getprofile", "Get the profile."},
    {"resetprofile", "Set the profile to the default value."},
    {"setkeepalive x", "Enable or disable the keep alive feature; x=1 for enable; x=0 for disable."},
    {"getkeepalivestatus", "Get the status of the keep alive feature."},
    {"checkcarrier <index>", "Get the info. of the carrier on modem with <index>."},
    {"switchcarrier <index> x y", "Switch to the carrier with MCC x and MNC y on modem with <index>."},
    {"geticcid <index>", "Get ICCID of modem with <index>."},
    {"getimsi <index>", "Get IMSI of modem with <index>."},
    {"getsignalstrength <index>", "Get the percentage of the signal strength of modem with <index>."},
    {"getcelllocationinfo <index>", "Get the cell location info of modem with <index>."},
    {"getadvancedsignalinfo <index>",
     "Get the signal strength of the different measurement of modem with <index>."},
    {"setfailover x", "Enable or disable the failover feature; x=1 for enable; x=0 for disable."},
    {"getfailoverstatus", "Get the status of the failover feature."},
    {"setfailovergroup x1 x2 ... xn", "Set the failover group x1, x2, .., xn on the failover feature."},
    {"getfailovergroup", "Get the failover group of the failover feature."},
    {"cleanfailovergroup", "Clean the failover group on the failover feature."},
};

void helpCm()
{
    puts("Usage: sudo vornapiapp cm <command> [<args>]\n");
    puts("There are commands used in connectivity management:");
    // The longest syntaxes in the table have 29 characters, so 30 keeps the descriptions aligned.
    // A longer entry needs a larger width here.
    for (const Command &c : kCmCommands)
        commandLine(30, c.syntax, c.description);
}

// The four texts of one i2c entry, in the order they are printed. Each must be set, because
// helpI2c hands all four to puts, which does not accept a null pointer.
struct I2cItem {
    const char *heading, *description, *example, *explanation;
};

// The number that opens each heading is part of the string, so inserting or moving an entry means
// renumbering those after it. The raw commands take a count one higher than the data bytes:
// readraw with 0x22, which is 34, reads 0x21, which is 33.
constexpr I2cItem kI2cItems[] = {
    {"1. getbuscap <i2c bus id>", "  Gets the capabilities of the selected I2C bus.",
     "  EX. sudo vornapiapp i2c getbuscap 0x03",
     "  The above example means to get the capabilities of the I2C bus 0x03.\n"},
    {"2. probedevice <i2c bus id> <address>", "  Probes I2C address to test I2C device present.",
     "  EX. sudo vornapiapp i2c probedevice 0x03 0x10",
     "  The above example means to probe I2C address 0x10 to test I2C bus 0x03.\n"},
    {"3. readtransfer <i2c bus id> <address> <i2c command/offset> <byte count to read>",
     "  Reads from a specific register in the selected I2C device.",
     "  EX. sudo vornapiapp i2c readtransfer 0x03 0x10 0x03 0x21",
     "  The above example means to read 0x21 bytes from 0x03 command/offset in the I2C bus 0x03 "
     "with address 0x10.\n"},
    {"4. writetransfer <i2c bus id> <address> <i2c command/offset> <write data> <byte count to "
     "write>",
     "  Writes to a specific register in the selected I2C device.",
     "  EX. sudo vornapiapp i2c writetransfer 0x03 0x10 0x03 0x03 0x01",
     "  The above example means to write the 1-byte data 0x03 from 0x03 command/offset in the I2C "
     "bus 0x03 with address 0x10.\n"},
    {"5. readraw <i2c bus id> <address> <number of bytes to read plus 1>",
     "  Universal function for read operations to the I2C bus.",
     "  EX. sudo vornapiapp i2c readraw 0x03 0x10 0x22",
     "  The above example means to read 0x21 bytes in the I2C bus 0x03 with address 0x10.\n"},
    {"6. writeraw <i2c bus id> <address> <write data> <number of bytes to write plus 1>",
     "  Universal function for write operations to the I2C bus.",
     "  EX. sudo vornapiapp i2c writeraw 0x03 0x10 0x03 0x02",
     "  The above example means to write the 1-byte data 0x03 in the I2C bus 0x03 with address "
     "0x10.\n"},
    {"7. writereadraw <i2c bus id> <address> <write data> <number of bytes to write plus 1> "
     "<number of bytes to read plus 1>",
     "  Universal function for read and write operations to the I2C bus.",
     "  EX. sudo vornapiapp i2c writereadraw 0x03 0x10 0x03 0x02 0x22",
     "  The above example means to write the 1-byte data 0x03 and reads 0x21 bytes, in the I2C "
     "bus 0x03 with address 0x10.\n"},
};

// Unlike the other topics, this one prints paragraphs instead of aligned columns, since the
// syntaxes are too long for a shared width.
void helpI2c()
{
    puts("Usage: sudo vornapiapp i2c <command> <i2c bus id> [<args>]\n");
    puts("There are commands used in I2C:\n");
    for (const I2cItem &item : kI2cItems) {
        puts(item.heading);
        puts(item.description);
        puts(item.example);
        // The explanation strings end in a newline and puts adds another, which gives the blank
        // line between entries.
        puts(item.explanation);
    }
}

// The groups of values are listed in the order of the set syntax, with the weekday last, just as
// the handler passes them on.
void helpRtc()
{
    puts("Usage: sudo vornapiapp vcprtc <command> [<args>]\n");
    puts("There are commands used in VCP RTC:");
    commandLine(69, "get", "Get the RTC of the VCP.");
    // At 68 characters this is the longest syntax of the topic and just fits the width of 69.
    commandLine(69, "set <year> <month> <dayofmonth> <hour> <minute> <second> <dayofweek>",
                "Set the RTC of the VCP.");
    puts("There are <year> used in VCP RTC:");
    puts("  2000-2099, the unit of the value: A.D.");
    puts("There are <month> used in VCP RTC:");
    puts("  1-12, which means Jan., Feb., ..., or Dec.");
    puts("There are <dayofmonth> used in VCP RTC:");
    puts("  1-31, which means 1st, 2nd, ..., or 31th of month");
    puts("There are <hour> used in VCP RTC:");
    puts("  0-23, according to 24-hour clock");
    puts("There are <minute> used in VCP RTC:");
    puts("  0-59, the unit of the value: minute");
    puts("There are <second> used in VCP RTC:");
    puts("  0-59, the unit of the value: second");
    puts("There are <dayofweek> used in VCP RTC:");
    // Seven stands for Sunday here, and 0 is outside the range, whereas the systemboot day names
    // begin with Sunday at 0.
    puts("  1-7, which means Monday, Tuesday, ..., or Sunday");
}

void helpWakeup()
{
    puts("Usage: sudo vornapiapp vcpwakeup <command> [<args>]\n");
    puts("There are commands used in VCP Wakeup:");
    commandLine(22, "getenabledwakeuptype", "Get the enabled wakeup types.");
    commandLine(22, "getlastwakeupsource", "Get the last wakeup source.");
    commandLine(22, "enable <wakeup type>", "Enable the wakeup type.");
    commandLine(22, "disable <wakeup type>", "Disable the wakeup type.");
    puts("There are <wakeup type> used in the operation:");
    // These numbers are printed in decimal, while the two query commands print hex: a type shown
    // here as 16 appears there as 0x10. The enable and disable commands accept both forms.
    VALUE_LINE(VCP_WAKEUP_TYPE_DI0);
    VALUE_LINE(VCP_WAKEUP_TYPE_DI1);
    VALUE_LINE(VCP_WAKEUP_TYPE_DI2);
    VALUE_LINE(VCP_WAKEUP_TYPE_DI3);
    VALUE_LINE(VCP_WAKEUP_TYPE_IGNITION_OFF);
    VALUE_LINE(VCP_WAKEUP_TYPE_IGNITION_ON);
    VALUE_LINE(VCP_WAKEUP_TYPE_GSENSOR);
    VALUE_LINE(VCP_WAKEUP_TYPE_LTE);
    VALUE_LINE(VCP_WAKEUP_TYPE_PMIC);
}

// The value groups below belong to init alone and follow its words after the port id: mode, baud
// rate, parity, data width, stop bits, flow control.
void helpComPort()
{
    puts("Usage: sudo vornapiapp vcpcomport <command> <com port id> [<args>]\n");
    puts("There are commands used in VCP Com Port:");
    commandLine(85, "enable <com port id>", "Enable the selected com port.");
    commandLine(85, "disable <com port id>", "Disable the selected com port.");
    commandLine(85, "read <com port id> <byte count to read>", "Read from the selected com port.");
    commandLine(85, "write <com port id> <write data> <byte count to write>",
                "Write to the selected com port.");
    // The init syntax has 81 characters and sets the width of 85 used by every entry of this
    // topic.
    commandLine(85,
                "init <com port id> <mode> <baudrate> <parity> <datawidth> <stopbit> <flowcontrol>",
                "Initialize the selected com port.");
    puts("There are <mode> used in the operation:");
    VALUE_LINE(VCP_COM_PORT_MODE_RS232);
    VALUE_LINE(VCP_COM_PORT_MODE_RS422);
    VALUE_LINE(VCP_COM_PORT_MODE_RS485);
    puts("There are <baudrate> used in the operation:");
    // The number at the start of each line is what init expects. It is the value of the library
    // constant, and the handler passes it on without converting a rate such as 9600.
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_2400);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_4800);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_9600);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_19200);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_38400);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_57600);
    VALUE_LINE(VCP_COM_PORT_BAUD_RATE_115200);
    puts("There are <parity> used in the operation:");
    VALUE_LINE(VCP_COM_PORT_PARITY_NONE);
    VALUE_LINE(VCP_COM_PORT_PARITY_EVEN);
    VALUE_LINE(VCP_COM_PORT_PARITY_ODD);
    puts("There are <datawidth> used in the operation:");
    VALUE_LINE(VCP_COM_PORT_DATA_7_BIT);
    VALUE_LINE(VCP_COM_PORT_DATA_8_BIT);
    VALUE_LINE(VCP_COM_PORT_DATA_9_BIT);
    puts("There are <stopbit> used in the operation:");
    // The underscore stands for a decimal point in these names: 0_5 is half a stop bit and 1_5 is
    // one and a half.
    VALUE_LINE(VCP_COM_PORT_STOP_0_5_BIT);
    VALUE_LINE(VCP_COM_PORT_STOP_1_BIT);
    VALUE_LINE(VCP_COM_PORT_STOP_1_5_BIT);
    VALUE_LINE(VCP_COM_PORT_STOP_2_BIT);
    puts("There are <flowcontrol> used in the operation:");
    VALUE_LINE(VCP_COM_PORT_FLOW_CONTROL_DISABLED);
    VALUE_LINE(VCP_COM_PORT_FLOW_CONTROL_ENABLED);
}

// The threshold x is a voltage and may have a fraction, whereas the event type and the delay in
// seconds are whole numbers.
void helpPowerMgmt()
{
    puts("Usage: sudo vornapiapp vcppowermgmt <command> [<args>]\n");
    puts("There are commands used in VCP Power Management:");
    commandLine(30, "setlbpthreshold x",
                "Set the voltage x of the threshold of the low battery protection.");
    commandLine(30, "getlbpthreshold",
                "Get the voltage of the threshold of the low battery protection.");
    commandLine(30, "seteventdelay <event type> x", "Set x seconds of the delay on <event type>.");
    commandLine(30, "geteventdelay <event type>", "Get seconds of the delay on <event type>.");
    puts("There are <event type> used in the operation:");
    // The same event types serve both seteventdelay and geteventdelay, as word 4 of either
    // command.
    VALUE_LINE(VCP_POWER_MGMT_EVENT_POWER_ON);
    VALUE_LINE(VCP_POWER_MGMT_EVENT_POWER_OFF);
}

// Pairs a topic word with the function that prints it. The functions take no arguments and return
// nothing, so the lookup can call whichever one it finds in the same way.
struct Topic {
    const char *word;
    void (*print)();
};

// In the order the topics are compared.
constexpr Topic kTopics[] = {
    {"getstring", helpGetString}, {"getvalue", helpGetValue},   {"setvalue", helpSetValue},
    {"watchdog", helpWatchdog},   {"gpio", helpGpio},           {"led", helpLed},
    {"systemboot", helpSystemBoot}, {"cm", helpCm},             {"i2c", helpI2c},
    {"vcprtc", helpRtc},          {"vcpwakeup", helpWakeup},    {"vcpcomport", helpComPort},
    {"vcppowermgmt", helpPowerMgmt},
};

}  // namespace

// The answer when no known topic is given: one usage line per listed topic, then where the logs
// are kept.
void printHelp(void)
{
    // A separate list from kTopics, with its own order. The lookup does not consult it, so a new
    // topic needs an entry in kTopics to be answered and one here to be listed.
    static const char *const kTopicsListed[] = {
        "getstring", "getvalue", "setvalue", "watchdog", "gpio", "i2c", "cm", "led",
        "vcpcomport", "vcprtc", "vcpwakeup", "vcppowermgmt",
    };
    for (const char *topic : kTopicsListed)
        printf("Usage: vornapiapp -h %s\n", topic);
    puts("\nThe log files will be in /var/log/vornapi.log and /var/log/vornapiapp.log \n");
}

// Needs a real string, since strcmp does not accept a null pointer. The comparison is exact, so
// "LED" does not match "led".
void printCmdHelp(const char *topic)
{
    for (const Topic &t : kTopics) {
        if (strcmp(topic, t.word) == 0) {
            t.print();
            // Leaves at the first match; without the return, the topic list would be printed after
            // the topic's own text.
            return;
        }
    }
    // Reached only when nothing matched. "vcpsensor", for instance, has no entry in kTopics and
    // gets the general list.
    printHelp();
}
