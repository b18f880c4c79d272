$ inc
/* opened here
