/* A small library for the tests of CALL: functions of the signatures the
   type letters describe, and one that starts nothing but records that it
   was called. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* The exchange record of a whole value: 16 bytes of payload, the u16 type
   at byte 16. */
typedef struct {
    union {
        double number;
        unsigned char* counted;
        uint16_t word;
        struct {
            void* elements;
            uint16_t rows, columns;
        } array;
        struct {
            uint16_t count, firstRow, lastRow;
            uint8_t firstColumn, lastColumn;
        } area;
        uint8_t bytes[16];
    } value;
    uint16_t type;
    uint8_t unused[6];
} Record;

/* The array of K and O: rows, columns, then the doubles from byte 8. */
typedef struct {
    uint16_t rows, columns;
    uint32_t unused;
    double values[1];
} Numbers;

int calls = 0;

int CallCount(void) { return calls; }
int Twice(int x) { ++calls; return 2 * x; }
double Hypotenuse(double a, double b) {
    double s = a * a + b * b, r = s > 0 ? s : 0;
    for (int i = 0; i < 60 && r > 0; ++i) r = 0.5 * (r + s / r);
    return r;
}
short Negate16(short x) { return (short)-x; }
unsigned short Plus1U16(unsigned short x) { return (unsigned short)(x + 1); }
int Not(int b) { return b ? 0 : 1; }
const char* Greeting(void) { return "Hello from a library"; }
int Length(const char* s) { return (int)strlen(s); }
int CountedLength(const unsigned char* s) { return s[0]; }
const unsigned char* CountedWord(void) { return (const unsigned char*)"\005Words and more"; }
void Shout(char* s) {
    for (; *s; ++s)
        if (*s >= 'a' && *s <= 'z') *s = (char)(*s - 32);
}
/* Writes "in"+"!" into the out buffer (at least 256 bytes). */
void Exclaim(const char* in, char* out) {
    size_t n = strlen(in);
    memcpy(out, in, n);
    out[n] = '!';
    out[n + 1] = 0;
}
double* Halve(double* x) { *x /= 2; return x; }
int* Increment(int* x) { ++*x; return x; }
short* Small(void) { static short v = -7; return &v; }
double SumNumbers(const Numbers* a) {
    double s = 0;
    for (int i = 0; i < a->rows * a->columns; ++i) s += a->values[i];
    return s;
}
/* rows * 100 + columns, then the doubles doubled in place. */
double Shape(uint16_t* rows, uint16_t* columns, double* values) {
    for (int i = 0; i < *rows * *columns; ++i) values[i] *= 2;
    return *rows * 100.0 + *columns;
}
Numbers* Transposed(Numbers* a) {
    uint16_t t = a->rows;
    a->rows = a->columns;
    a->columns = t;
    return a;
}
Record* Echo(Record* r) { return r; }
/* A record of a counted text from the C heap, handed over to the caller. */
Record* NewText(void) {
    static Record r;
    unsigned char* t = malloc(4);
    memcpy(t, "\003abc", 4);
    r.value.counted = t;
    r.type = 2;
    return &r;
}
/* The type word of a record and, for a single area, its row count. */
double Describe(const Record* r) {
    if (r->type == 1024) return 1024 + r->value.area.lastRow - r->value.area.firstRow + 1;
    return r->type;
}
