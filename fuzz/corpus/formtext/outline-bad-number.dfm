object Form1: TForm
  Items = <
    item
      Name = 'k'
      Left = 1.2.3
    end>
end
