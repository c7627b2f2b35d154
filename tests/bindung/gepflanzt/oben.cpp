// The planted link check's upper library: it uses the lower one.
int Unten();
int Oben() { return Unten() + 1; }
